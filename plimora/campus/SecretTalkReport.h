// SecretTalkReport: the report panel for one reply of the secret talk: the reasons to tick (not sent)
// and the report, which the backend takes for the reply; the report popup shows at once, whatever
// the outcome. Owned by its GameObject on the secret-room canvas; main thread only.
#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace Engine {
class Transform;
}

namespace Plimora {

class SecretTalkCell;

class SecretTalkReport : public Engine::Behaviour {
 public:
  // ---- set on the template ----
  std::vector<Engine::Ref<Engine::Toggle>> tog;

  SecretTalkReport() = default;
  SecretTalkReport(const SecretTalkReport& other) : Engine::Behaviour(other), tog(other.tog) {}

  SecretTalkCell* Cell() const { return _cell.get(); }

  void ReportInit(SecretTalkCell* cell);
  Engine::Task<> OnClickReport();
  void OnClickClose();

  static SecretTalkReport* BuildPanel(Engine::Transform* parent);

 private:
  Engine::Ref<SecretTalkCell> _cell;
};

}  // namespace Plimora
