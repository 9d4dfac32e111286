/*
 * Keeps the tree of scene objects: making, moving, waking, copying and finding them. Each object
 * is owned by its parent's list of children, and the roots hang below a top object held by World,
 * which Parent and Path hide. A change of activity first updates the flags of the whole subtree
 * and then calls the components, because those calls can run code that alters the tree. Handles
 * are used wherever an object may be gone by the next step.
 */
#include "engine/scene/object.h"

#include <limits>

#include "engine/scene/world.h"

namespace devava {

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

Handle<Object> Object::Create(std::string name, Handle<Object> parent) {
  Object& holder = parent ? *parent : *World::Instance().top;
  Object& object = *holder.children.emplace_back(new Object(std::move(name)));
  object.parent = &holder;
  // Taking over the holder's activity needs no announcement, as the new object has no components
  // yet.
  object.layer = holder.layer;
  object.active = holder.active;
  return &object;
}

// The hidden top object is left out: Title below the root Menu gives "Menu/Title".
std::string Object::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

// Life

void Object::SetActive(bool on) {
  if (std::exchange(activeSelf, on) != on) UpdateActivity();
}

// All flags are settled before the first component is called, so code run by one object sees the
// right activity on the others.
void Object::UpdateActivity() {
  std::vector<Handle<Object>> changed;
  MarkActivity(changed);
  AnnounceActivity(changed);
}

void Object::MarkActivity(std::vector<Handle<Object>>& changed) {
  const bool shouldBeActive = activeSelf && !dying && parent->active;
  // The activity of the children follows from this flag, so when it stays the same the subtree
  // needs no visit.
  if (std::exchange(active, shouldBeActive) == shouldBeActive) return;
  // Added before the children are visited, which puts parents first in the announcement.
  if (!components.empty()) changed.push_back(this);
  for (const auto& child : children) child->MarkActivity(changed);
}

void Object::AnnounceActivity(const std::vector<Handle<Object>>& changed) {
  // Any of these calls may change or destroy the rest, so each step looks at how things stand by then.
  for (const Handle<Object>& object : changed) {
    if (!object) continue;
    const std::vector<Handle<Component>> components = object->ComponentHandles();
    // Reads the flag as it is now; an earlier call may have switched the object off again.
    if (object->active) {
      for (const Handle<Component>& component : components) {
        if (component) component->Wake();
      }
    }
    // A second loop, so every component of the object has been woken before the first one follows
    // the activity.
    for (const Handle<Component>& component : components) {
      if (component) component->FollowActivity();
    }
  }
}

// A copy, so that components added during a walk do not disturb it.
std::vector<Handle<Component>> Object::ComponentHandles() const {
  std::vector<Handle<Component>> handles;
  for (const auto& component : components) handles.push_back(component.get());
  return handles;
}

Handle<Component> Object::Add(ComponentMaker maker) {
  const Handle<Component> component = components.emplace_back(maker()).get();
  // Owner and maker are set before Wake, which may need the object; Clone uses the maker to create
  // the same kind of component.
  component->object = this;
  component->maker = maker;
  if (active) component->Wake();
  // Wake may have destroyed the component, in which case the returned handle is null too.
  if (component) component->FollowActivity();
  return component;
}

void Object::Destroy() { World::Instance().doomedObjects.push_back(this); }

void Object::DestroyNow() { World::Instance().Destroy(*this); }

void Object::KeepAcrossScenes() {
  SetParent(nullptr);
  kept = true;
}

Handle<Object> Object::Clone(Handle<Object> cloneParent) const {
  // The originals are listed first, since the clone may be made inside the tree that it copies.
  const std::vector<Handle<Object>> originals = const_cast<Object*>(this)->Descendants(Inactive::Include);
  std::unordered_map<const Object*, Object*> copies;
  for (const Handle<Object>& original : originals) {
    const bool isRoot = original == this;
    // Descendants lists parents before their children, so the copy of the parent is already in the
    // map.
    Object& copy = *Create(original->name, isRoot ? cloneParent : Handle<Object>(copies.at(original->parent)));
    // The root copy is held inactive until the end. Components added below it therefore do not
    // wake before their values have been copied.
    copy.SetActive(!isRoot && original->activeSelf);
    copy.layer = original->layer;
    copy.placement = original->placement;
    for (const auto& component : original->components) copy.Add(component->maker)->enabled = component->enabled;
    copies[original] = &copy;
  }

  // Maps an object inside the copied tree to its copy and leaves any other as it is. It needs the
  // full map, since a value may point to an object later in the tree.
  const Properties::Counterpart counterpart = [&](Object* object) {
    const auto found = copies.find(object);
    return found == copies.end() ? object : found->second;
  };
  for (const Handle<Object>& original : originals) {
    for (size_t i = 0; i < original->components.size(); ++i) {
      // Matching by index works because the components were added in the same order.
      CopyAuthoredValues(*original->components[i], *copies[original]->components[i], counterpart);
    }
  }

  const Handle<Object> clone = copies[this];
  // With all values in place, this wakes the copy if the original was active itself and the new
  // parent is active.
  clone->SetActive(activeSelf);
  return clone;
}

// Tree

Handle<Object> Object::Parent() const { return parent && parent->parent ? parent : nullptr; }

bool Object::IsInside(Handle<Object> ancestorOrSelf) const {
  for (const Object* object = this; object; object = object->parent) {
    if (object == ancestorOrSelf) return true;
  }
  return false;
}

// Hands ownership to the caller; dropping the result destroys the object. Needs a parent.
std::unique_ptr<Object> Object::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  parent->children.erase(place);
  parent = nullptr;
  return self;
}

// Returns false when nothing was moved: the parent is the same or the object is being destroyed.
bool Object::MoveUnder(Handle<Object> newParent) {
  Object& holder = newParent ? *newParent : *World::Instance().top;
  if (&holder == parent || dying) return false;
  // Checked before detaching. Moving an object below its own child would cut both off from the
  // scene and leave them owning each other.
  if (holder.IsInside(this)) throw std::invalid_argument(Path() + " cannot become its own descendant");
  holder.children.push_back(Detach());
  parent = &holder;
  Invalidate();
  return true;
}

void Object::SetParent(Handle<Object> newParent) {
  // World values are read before the move, while the old parent still determines them.
  const Vec2 position = Position();
  const Vec2 scale = WorldScale();
  const float angle = WorldAngle();
  if (!MoveUnder(newParent)) return;
  // A parent squashed to scale 0 cannot be divided by, so the placement is then kept as it was.
  // Otherwise a world scale of 2 under a parent at 4 becomes an own scale of 0.5.
  if (parent->WorldTransform().IsInvertible()) {
    SetScale(scale / parent->WorldScale());
    SetAngle(angle - parent->WorldAngle());
    SetPosition(position);
  }
  // Comes last, so that components woken by the move find the object in its final place.
  UpdateActivity();
}

void Object::SetParentKeepingPlacement(Handle<Object> newParent) {
  if (MoveUnder(newParent)) UpdateActivity();
}

Handle<Object> Object::ChildAt(int index) const {
  if (index < 0 || index >= ChildCount()) throw MissingPart(fmt::format("{} has no child {}", Path(), index));
  return children[index].get();
}

std::vector<Handle<Object>> Object::Children() const {
  std::vector<Handle<Object>> handles;
  for (const auto& child : children) handles.push_back(child.get());
  return handles;
}

std::vector<Handle<Object>> Object::Descendants(Inactive inactive) {
  std::vector<Handle<Object>> found;
  const auto visit = [&](auto& self, Object& object) -> void {
    found.push_back(&object);
    for (const auto& child : object.children) {
      // Skipping a child skips everything below it. The starting object is listed even when it is
      // inactive.
      if (child->activeSelf || inactive == Inactive::Include) self(self, *child);
    }
  };
  visit(visit, *this);
  return found;
}

int Object::SiblingIndex() const {
  if (!parent) return 0;
  return std::ranges::find(parent->children, this, &std::unique_ptr<Object>::get) - parent->children.begin();
}

void Object::SetSiblingIndex(int index) {
  if (!parent) return;
  const auto from = parent->children.begin() + SiblingIndex();
  const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
  // Rotating shifts the objects in between by one and keeps their order. In A B C D, moving A to 2
  // gives B C A D, and moving D to 1 gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

void Object::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

// Look-up

Object* Object::Resolve(std::string_view path) {
  if (path.empty()) return this;
  const std::string_view step = path.substr(0, path.find('/'));
  // The cap keeps substr within the text: "a/b" leaves "b", and "a" leaves an empty rest, which
  // resolves to the object itself.
  const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
  if (step == ".") return Resolve(rest);
  if (step == "..") return Parent() ? parent->Resolve(rest) : nullptr;
  for (const auto& child : children) {
    if (child->name != step) continue;
    // Siblings may share a name, so when the rest is not found under one, the next is tried.
    if (Object* found = child->Resolve(rest)) return found;
  }
  return nullptr;
}

void Object::ThrowMissing(std::string_view path, const std::type_info& type) const {
  throw MissingPart(fmt::format("no {} at {}{}{}", TypeName(type), Path(), path.empty() ? "" : "/", path));
}

Object* detail::FindInScene(std::string_view path) {
  const std::string_view name = path.substr(0, path.find('/'));
  const std::string_view tail = path.substr(std::min(name.size() + 1, path.size()));
  const auto search = [&](auto& self, Object& object) -> Object* {
    if (!object.IsActive()) return nullptr;
    // A matching name is not enough; if the tail is not below this object, the search goes on
    // among its children.
    if (Object* found = object.Name() == name ? object.FindChild(tail).Pointer() : nullptr) return found;
    for (const auto& child : object.OwnedChildren()) {
      if (Object* found = self(self, *child)) return found;
    }
    return nullptr;
  };
  // Each root is searched to its full depth before the next one, so an early deep match beats a
  // later root.
  for (const Handle<Object>& root : World::Instance().Roots()) {
    if (Object* found = search(search, *root)) return found;
  }
  return nullptr;
}

void detail::ThrowMissingInScene(std::string_view path, const std::type_info& type) {
  throw MissingPart(fmt::format("no {} at {} in the scene", TypeName(type), path));
}

}  // namespace devava
