// QueryTriggerInteraction: whether a physics query reports trigger colliders. UseGlobal follows
// Physics::queriesHitTriggers(). A plain enumeration; any thread.
#pragma once

namespace Engine {

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

}  // namespace Engine
