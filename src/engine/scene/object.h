#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace devava {

class Component;

using ComponentMaker = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

/// Thrown when a part that must be there is not. The text names the full path.
class MissingPart : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Inactive { Skip, Include };

/// Where an object lies in its parent. The anchors span a part of the parent's rectangle, from (0, 0) bottom-left to
/// (1, 1); the object is `sizeDelta` larger than that part, and its pivot lies `anchoredPosition` from the same point
/// of that part. It scales and turns about its pivot.
struct Placement {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};
  Vec2 scale{1, 1};
  /// Degrees counter-clockwise.
  float angle = 0;

  bool operator==(const Placement&) const = default;
};

/// A node of the scene: a name, a rectangle, children and components. Sibling order is draw and hit order, the last on
/// top. The scene owns its objects; everyone else holds handles. Include "engine/scene/component.h" to use it.
class Object final : public Tracked {
 public:
  /// An empty, active object: the last child of `parent`, on its layer, or a root of the scene.
  static Handle<Object> Create(std::string name, Handle<Object> parent = nullptr);

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() override;

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  /// The names from the root down, joined by "/".
  std::string Path() const;
  std::string Where() const override { return Path(); }

  /// A number that hit tests report; it has no other meaning to the engine.
  int layer = 0;

  // Life

  /// Active itself and in all its ancestors.
  bool IsActive() const { return active; }
  bool IsActiveSelf() const { return activeSelf; }
  /// Wakes, enables and disables inside this call, parents first.
  void SetActive(bool on);

  /// Destroys the object with all below it at the end of the frame. Asking twice is harmless.
  void Destroy();
  /// Handles read null when this returns. The memory stays until the frame ends, so running code is safe.
  void DestroyNow();
  /// Makes the object a root that outlives scene changes.
  void KeepAcrossScenes();

  /// A copy of the subtree with its placement, widgets and authored values; no listeners and no script state.
  Handle<Object> Clone(Handle<Object> cloneParent) const;

  // Tree

  /// Null for a root.
  Handle<Object> Parent() const;
  /// Moves to the end of the new parent's children, keeping world position, angle and scale. Nothing changes when the
  /// parent is the same.
  void SetParent(Handle<Object> newParent);
  /// The same, but keeping the placement instead, so the object moves with the new parent's frame.
  void SetParentKeepingPlacement(Handle<Object> newParent);
  bool IsInside(Handle<Object> ancestorOrSelf) const;

  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws `MissingPart` outside the range.
  Handle<Object> ChildAt(int index) const;
  /// A copy of the list, safe to walk while the tree changes.
  std::vector<Handle<Object>> Children() const;
  /// This object and all below it, in tree order.
  std::vector<Handle<Object>> Descendants(Inactive inactive = Inactive::Skip);

  int SiblingIndex() const;
  /// The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Look-up. `T` is `Object` or a component class. A path is names joined by "/"; ".." is the parent and "" or "." the
  // object itself. Inactive objects are found too.

  /// Throws `MissingPart`.
  template <class T = Object>
  Handle<T> Child(std::string_view path) {
    const Handle<T> found = FindChild<T>(path);
    if (!found) ThrowMissing(path, typeid(T));
    return found;
  }
  /// Null when there is none.
  template <class T = Object>
  Handle<T> FindChild(std::string_view path) {
    return Part<T>(Resolve(path));
  }

  /// The first component of that class, or null.
  template <class T>
  Handle<T> Get() const;
  template <class T>
  std::vector<Handle<T>> GetAll() const;
  /// The nearest one on this object or above it, or null.
  template <class T>
  Handle<T> GetInParents() const {
    const Handle<T> own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
  }
  /// Those on this object and below it, in tree order.
  template <class T>
  std::vector<Handle<T>> GetAllInDescendants(Inactive inactive = Inactive::Skip) {
    std::vector<Handle<T>> matches;
    for (const Handle<Object>& descendant : Descendants(inactive)) {
      for (const Handle<T>& match : descendant->GetAll<T>()) matches.push_back(match);
    }
    return matches;
  }

  /// Adds a component; on an active object it wakes and is enabled inside this call.
  template <class T>
  Handle<T> Add();
  Handle<Component> Add(ComponentMaker maker);
  template <class T>
  Handle<T> GetOrAdd() {
    const Handle<T> existing = Get<T>();
    return existing ? existing : Add<T>();
  }

  /// The object itself, or its component of class `T`; null for a null object.
  template <class T>
  static Handle<T> Part(Object* object) {
    if constexpr (std::is_same_v<T, Object>) {
      return object;
    } else {
      return object ? object->Get<T>() : Handle<T>();
    }
  }

  // Rectangle. Every getter is right as soon as anything has been changed.

  const Placement& GetPlacement() const { return placement; }
  void SetPlacement(const Placement& newPlacement);

  Vec2 AnchorMin() const { return placement.anchorMin; }
  Vec2 AnchorMax() const { return placement.anchorMax; }
  /// Both keep the anchored position and the size delta, so the rectangle may move.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  Vec2 Pivot() const { return placement.pivot; }

  Vec2 AnchoredPosition() const { return placement.anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return placement.sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);

  /// The bottom-left corner from the lower anchor, and the top-right corner from the upper one.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);
  /// Fills the parent, less the insets.
  void Stretch(const Insets& insets = {});

  /// The unscaled size, however the anchors lie.
  Vec2 Size() const { return Resolved().size; }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Height()}); }
  void SetHeight(float height) { SetSize({Width(), height}); }
  /// The rectangle in the object's own space, whose origin is the pivot.
  Rect LocalRect() const { return {-placement.pivot * Size(), (1.0f - placement.pivot) * Size()}; }

  Vec2 Scale() const { return placement.scale; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  /// From 0 up to 360.
  float Angle() const { return placement.angle; }
  void SetAngle(float degrees);

  /// The pivot, from the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);

  /// The pivot on the screen.
  Vec2 Position() const { return WorldTransform().origin; }
  void SetPosition(Vec2 position);
  Vec2 WorldScale() const;
  float WorldAngle() const;
  /// From the object's own space to the screen.
  const Affine& WorldTransform() const { return Resolved().world; }
  Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
  Vec2 ToLocal(Vec2 world) const { return WorldTransform().Unapply(world); }
  Rect WorldBounds() const { return WorldTransform().Bounds(LocalRect()); }
  /// Whether a screen point lies in the rectangle; never at a scale of 0.
  bool Contains(Vec2 world) const { return WorldTransform().IsInvertible() && LocalRect().Contains(ToLocal(world)); }

  // The lists themselves, for walks that run no game code (drawing, hit tests).
  const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return children; }
  const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components; }

 private:
  friend class Component;
  friend class World;

  struct Geometry {
    Vec2 size;
    Affine world;
  };

  explicit Object(std::string name);

  Object* Resolve(std::string_view path);
  [[noreturn]] void ThrowMissing(std::string_view path, const std::type_info& type) const;
  const Geometry& Resolved() const {
    if (stale) Recompute();
    return geometry;
  }
  void Recompute() const;
  void Invalidate();
  Vec2 AnchorPoint() const;
  bool MoveUnder(Handle<Object> newParent);
  std::unique_ptr<Object> Detach();
  void MarkActivity(std::vector<Handle<Object>>& changed);
  static void AnnounceActivity(const std::vector<Handle<Object>>& changed);
  void UpdateActivity();
  std::vector<Handle<Component>> ComponentHandles() const;

  std::string name;
  Object* parent = nullptr;
  std::vector<std::unique_ptr<Object>> children;
  std::vector<std::unique_ptr<Component>> components;
  Placement placement;
  mutable Geometry geometry;
  mutable bool stale = true;
  bool activeSelf = true;
  bool active = true;
  bool kept = false;
  bool dying = false;
};

namespace detail {
Object* FindInScene(std::string_view path);
[[noreturn]] void ThrowMissingInScene(std::string_view path, const std::type_info& type);
}  // namespace detail

/// The first active object of that name anywhere, kept ones included, or its component; null when there is none.
/// In "Name/child/...", the tail is a child path and may be inactive.
template <class T = Object>
Handle<T> FindInScene(std::string_view path) {
  return Object::Part<T>(detail::FindInScene(path));
}

/// The same for a part that must be there: throws `MissingPart`.
template <class T = Object>
Handle<T> InScene(std::string_view path) {
  const Handle<T> found = FindInScene<T>(path);
  if (!found) detail::ThrowMissingInScene(path, typeid(T));
  return found;
}

}  // namespace devava
