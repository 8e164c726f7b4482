/*
 * Ties identity to lifetime: constructors, copying included, register the object and draw a new
 * instance id, and the destructor gives the slot back.
 */
#include "engine/core/Object.h"

namespace Engine {
namespace {
std::int32_t NextInstanceId() {
  static std::int32_t next = 0;
  return ++next;
}
}  // namespace

Object::Object() : id_(ObjectTable::Register(this)), instanceId_(NextInstanceId()) {}
Object::Object(std::string name)
    : name_(std::move(name)), id_(ObjectTable::Register(this)), instanceId_(NextInstanceId()) {}
Object::Object(const Object& other)
    : name_(other.name_), id_(ObjectTable::Register(this)), instanceId_(NextInstanceId()) {}
Object::~Object() { ObjectTable::Unregister(id_); }

}  // namespace Engine
