// The layout system's roles, as interfaces a component implements:
//   ILayoutElement: reports min, preferred and flexible sizes (computed children first);
//   ILayoutController: sets sizes and positions (parents first); a group sets its children's, a self
//   controller its own; ILayoutIgnorer: asks its parent group to leave it alone.
// Only enabled behaviours take part. Main thread only.
#pragma once

namespace Engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;
  virtual float minWidth() const = 0;
  virtual float preferredWidth() const = 0;
  virtual float flexibleWidth() const = 0;
  virtual float minHeight() const = 0;
  virtual float preferredHeight() const = 0;
  virtual float flexibleHeight() const = 0;
  // Among several elements on one object, the highest priority that gives a value (not -1) wins.
  virtual int layoutPriority() const = 0;
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController {};
class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace Engine
