// The game's code finds parts of its layouts by literal paths. This reads those paths out of the sources and checks
// them against every packaged layout, so that a renamed or forgotten object shows here and not only on the screen
// that happens to reach it.

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "engine/scene/blueprint.h"
#include "engine/scene/layout.h"
#include "engine/scene/layout_library.h"
#include "engine/storage/folders.h"
#include "engine/storage/resources.h"
#include "main/components.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

namespace fs = std::filesystem;

/// One literal look-up in the code.
struct Lookup {
  std::string where;  // file:line
  /// The class whose member makes it; empty outside one.
  std::string owner;
  std::string call;
  /// The component class asked for; empty for the object.
  std::string type;
  /// Relative to the owner's own object.
  bool own = false;
  std::string path;
  /// The path is a format, with "{}" where code puts a name or a number in.
  bool format = false;

  bool Required() const { return call == "Child" || call == "InScene"; }
};

/// The built assets link their layouts to the source tree, which holds the code too.
fs::path SourceRoot() { return fs::canonical(Folders::Assets() / "layouts").parent_path().parent_path(); }

std::string Unqualified(std::string name) {
  if (const auto template_ = name.find('<'); template_ != std::string::npos) name.erase(template_);
  if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  return name;
}

/// The game's classes and the first base of each, from the headers.
std::map<std::string, std::string> ReadBases(const std::vector<fs::path>& files) {
  static const std::regex kClass(
      R"(^\s*(?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*(?:public\s+)?([\w:]+(?:<[^{]*>)?))");
  std::map<std::string, std::string> bases;
  for (const fs::path& file : files) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
      std::smatch match;
      if (std::regex_search(line, match, kClass)) bases[match[1]] = Unqualified(match[2]);
    }
  }
  return bases;
}

/// Calls `visit` with each line of the sources, its place ("file:line") and the class whose member holds it: the
/// class of "Class::Member(" in a source, the class being declared in a header, or none in a free function.
void WalkSources(
    const fs::path& root, const std::vector<fs::path>& files,
    const std::function<void(const std::string& line, const std::string& where, const std::string& owner)>& visit) {
  // A definition that begins at the margin: "Type Class::Member(" or a free "Type Function(".
  static const std::regex kMember(R"(^[A-Za-z][^(=;]*?\b(\w+)::~?\w+\()");
  static const std::regex kFree(R"(^[A-Za-z][\w:<>,*& ]*\s[*&]?\w+\()");
  static const std::regex kClassOpen(R"(^\s*(?:class|struct)\s+(\w+)[^;]*$)");
  for (const fs::path& file : files) {
    const bool header = file.extension() == ".h";
    const std::string name = fs::relative(file, root).string();
    std::ifstream in(file);
    std::string owner;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::smatch match;
      if (header && std::regex_search(line, match, kClassOpen)) {
        owner = match[1];
      } else if (!header && std::regex_search(line, match, kMember)) {
        owner = match[1];
      } else if (!header && !line.starts_with("namespace") && std::regex_search(line, match, kFree)) {
        owner.clear();
      }
      visit(line, fmt::format("{}:{}", name, number), owner);
    }
  }
}

/// Every literal look-up outside the engine, with the class whose member function holds it.
std::vector<Lookup> ReadLookups(const fs::path& root, const std::vector<fs::path>& files) {
  static const std::regex kCall(
      R"re((\b(?:object|this)\s*->\s*|->\s*|\.\s*)?\b(Child|FindChild|InScene|FindInScene)(?:<([\w:]+)>)?\((fmt::format\()?"((?:[^"\\]|\\.)*)"[),])re");
  std::vector<Lookup> lookups;
  WalkSources(root, files, [&](const std::string& line, const std::string& where, const std::string& owner) {
    // A call on the result of an own look-up just before it continues that path.
    std::ptrdiff_t previousEnd = -1;
    std::string previousPath;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), kCall); it != std::sregex_iterator(); ++it) {
      const std::smatch& call = *it;
      Lookup lookup{where, owner, call[2], Unqualified(call[3]), false, call[5]};
      lookup.format = call[4].matched;
      const std::string receiver = call[1];
      const bool chained = receiver.find("->") != std::string::npos && call.position(0) == previousEnd;
      if (chained) {
        lookup.own = true;
        lookup.path = previousPath + "/" + lookup.path;
      } else {
        // "object->" and "this->" are the owner's own, "part->object->" is not.
        const std::string before = line.substr(0, call.position(0));
        const bool member = before.ends_with("->") || before.ends_with(".");
        lookup.own =
            lookup.call.find("Scene") == std::string::npos && !owner.empty() &&
            (receiver.empty() ||
             (!member && (receiver.find("object") != std::string::npos || receiver.find("this") != std::string::npos)));
      }
      if (lookup.format) lookup.own = false;
      previousEnd = lookup.own && lookup.call == "Child" ? call.position(0) + call.length() : -1;
      previousPath = lookup.path;
      if (lookup.type == "Object") lookup.type.clear();
      lookups.push_back(std::move(lookup));
    }
  });
  return lookups;
}

/// A template that code builds and then takes a component of: `Instantiate<Class>(path)`.
struct Instantiation {
  std::string where;
  std::string type;
  std::string path;
};

/// Every such call whose path is a literal or a named constant of the code.
std::vector<Instantiation> ReadInstantiations(const fs::path& root, const std::vector<fs::path>& files) {
  static const std::regex kConstant(R"re(\b(k\w+)(?:\[\])?\s*=\s*"([^"]+)")re");
  static const std::regex kCall(R"re(\bInstantiate<([\w:]+)>\(\s*(?:"([^"]+)"|([\w:]+)\s*[,)]))re");
  // By "Class::kName" where a class declares it, and by "file:kName" in a source.
  std::map<std::string, std::string> constants;
  WalkSources(root, files, [&](const std::string& line, const std::string& where, const std::string& owner) {
    std::smatch match;
    if (!std::regex_search(line, match, kConstant)) return;
    const std::string file = where.substr(0, where.find(':'));
    constants[(file.ends_with(".h") ? owner : file) + "::" + std::string(match[1])] = match[2];
  });
  std::vector<Instantiation> calls;
  WalkSources(root, files, [&](const std::string& line, const std::string& where, const std::string& owner) {
    for (auto it = std::sregex_iterator(line.begin(), line.end(), kCall); it != std::sregex_iterator(); ++it) {
      const std::smatch& call = *it;
      std::string path = call[2];
      if (!call[2].matched) {
        const std::string name = call[3], file = where.substr(0, where.find(':'));
        for (const std::string& key : {name, owner + "::" + name, file + "::" + name}) {
          if (const auto found = constants.find(key); found != constants.end()) path = found->second;
        }
      }
      if (!path.empty()) calls.push_back({where, Unqualified(call[1]), path});
    }
  });
  return calls;
}

using Literals = std::vector<std::pair<std::string, std::string>>;

/// Literal texts with a "/" in them, with where they are: those that begin with "Prefabs/", "Widgets/", "Scenes/" or
/// a folder of the art name a resource, and the others that look like a path of names are paths of objects. Formats
/// and folders ("{}", a trailing "/"), file names, times and lower-case texts ("application/json") are left out.
std::pair<Literals, Literals> ReadPathLiterals(const fs::path& root, const std::vector<fs::path>& files) {
  std::set<std::string> folders = {"Prefabs", "Widgets", "Scenes"};
  for (const auto& entry : fs::directory_iterator(Folders::Assets() / "art")) {
    if (entry.is_directory()) folders.insert(entry.path().filename().string());
  }
  static const std::regex kLiteral(R"re("(\w+)/([^"\\{}]*[^"\\{}/])"(\s*\+)?)re");
  Literals resources, objects;
  WalkSources(root, files, [&](const std::string& line, const std::string& where, const std::string&) {
    if (line.starts_with("#include")) return;
    if (line.find("//") != std::string::npos && line.find("//") < line.find('"')) return;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), kLiteral); it != std::sregex_iterator(); ++it) {
      const std::string path = std::string((*it)[1]) + "/" + std::string((*it)[2]);
      if (folders.contains((*it)[1])) {
        resources.emplace_back(where, path);
      } else if (path.find_first_of(".:") == std::string::npos && std::ranges::any_of(path, ::isupper)) {
        // A path that code completes ("ListGrid" + number) ends in "*".
        objects.emplace_back(where, (*it)[3].matched ? path + "*" : path);
      }
    }
  });
  return {resources, objects};
}

/// Every packaged layout, built and left dormant for the length of the test.
class BuiltLayouts {
 public:
  BuiltLayouts() {
    for (const std::string& path : AllLayouts()) {
      for (const Handle<Object>& root : BuildDormant(LayoutLibrary::Instance().Load(path), nullptr)) {
        roots.emplace_back(path, root);
        for (const Handle<Object>& object : root->Descendants(Inactive::Include)) objects.emplace_back(path, object);
      }
    }
  }
  ~BuiltLayouts() {
    for (auto& [path, root] : roots) {
      if (root) root->DestroyNow();
    }
  }

  std::vector<std::pair<std::string, Handle<Object>>> roots;
  std::vector<std::pair<std::string, Handle<Object>>> objects;
};

class LayoutLookups : public EngineTest {
 protected:
  LayoutLookups() {
    RegisterGameComponents(ComponentRegistry::Instance());
    const fs::path root = SourceRoot();
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
      const fs::path& file = entry.path();
      if (file.extension() != ".cpp" && file.extension() != ".h") continue;
      files.push_back(file);
    }
    std::ranges::sort(files);
    bases = ReadBases(files);
    std::erase_if(files,
                  [&](const fs::path& file) { return fs::relative(file, root).string().starts_with("src/engine"); });
    lookups = ReadLookups(root, files);
    std::tie(literals, objectPaths) = ReadPathLiterals(root, files);
    instantiations = ReadInstantiations(root, files);
    layouts = std::make_unique<BuiltLayouts>();
  }

  bool IsA(std::string name, const std::string& ancestor) const {
    for (int depth = 0; depth < 16 && !name.empty(); ++depth) {
      if (name == ancestor) return true;
      const auto base = bases.find(name);
      name = base == bases.end() ? "" : base->second;
    }
    return false;
  }

  bool Carries(const Object& object, const std::string& type) const {
    if (type.empty()) return true;
    return std::ranges::any_of(object.OwnedComponents(),
                               [&](const auto& part) { return IsA(part->ClassName(), type); });
  }

  /// Whether the path leads from some built object to one that carries the type.
  bool ReachableAnywhere(const Lookup& lookup) const {
    if (lookup.format) return MatchesAnywhere(lookup);
    const bool inScene = lookup.call.find("Scene") != std::string::npos;
    const std::string_view path = lookup.path;
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view tail = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (const auto& [layout, object] : layouts->objects) {
      Handle<Object> found;
      if (inScene) {
        if (object->Name() != head) continue;
        found = tail.empty() ? object : object->FindChild(tail);
      } else {
        found = object->FindChild(path);
      }
      if (found && Carries(*found, lookup.type)) return true;
    }
    return false;
  }

  /// Whether some object's path ends in the format, each "{...}" standing for a part of a name.
  bool MatchesAnywhere(const Lookup& lookup) const {
    static const std::regex kPlaceholder(R"(\{[^}]*\})");
    static const std::regex kSpecial(R"([.^$|()\[\]*+?\\])");
    std::string pattern;
    std::sregex_token_iterator it(lookup.path.begin(), lookup.path.end(), kPlaceholder, {-1, 0});
    for (; it != std::sregex_token_iterator(); ++it) {
      const std::string piece = *it;
      pattern += piece.starts_with('{') ? "[^/]+" : std::regex_replace(piece, kSpecial, "\\$&");
    }
    const std::regex wanted("(^|/)" + pattern + "$");
    for (const auto& [layout, object] : layouts->objects) {
      if (std::regex_search(object->Path(), wanted) && Carries(*object, lookup.type)) return true;
    }
    return false;
  }

  std::map<std::string, std::string> bases;
  std::vector<Lookup> lookups;
  Literals literals;
  Literals objectPaths;
  std::vector<Instantiation> instantiations;
  std::unique_ptr<BuiltLayouts> layouts;
};

TEST_F(LayoutLookups, ReadsTheLookupsOfTheCode) {
  // The reader itself: a few look-ups that are known to be there, each seen as it is meant.
  const auto find = [&](std::string_view owner, std::string_view path) {
    return std::ranges::find_if(lookups,
                                [&](const Lookup& lookup) { return lookup.owner == owner && lookup.path == path; });
  };
  ASSERT_GT(lookups.size(), 300u);
  const auto own = find("SelectDiffItem", "SelectImage");
  ASSERT_NE(own, lookups.end());
  EXPECT_TRUE(own->own);
  const auto other = find("SelectDiffItem", "SideImage");
  ASSERT_NE(other, lookups.end());
  EXPECT_FALSE(other->own);
  EXPECT_EQ(other->type, "Image");
  EXPECT_TRUE(IsA("ExpandCircularScrollView", "RecyclingList"));
}

// Look-ups that the layouts rightly leave out in some places, by owner and path.
const std::map<std::pair<std::string_view, std::string_view>, std::string_view> kOptional = {
    {{"RecyclingList", "Viewport/Content"}, "the other place of the content, asked only when there is no \"Content\""},
    {{"HengActivity", "ShowContent/Scroll View/PlayPreviousButton"}, "only pages that play previous groups have it"},
    {{"HengActivity", "Collect"}, "only the page with the chip collection has it"},
    {{"", "Button/NotePoint"}, "the long category tile, which the list's template does not use"},
    {{"AchievementPanel", "BackAchievement_Button"}, "no screen of the game opens the achievement panel"},
};

bool Checked(const Lookup& lookup) {
  return !lookup.path.empty() && lookup.path != "." && !kOptional.contains({lookup.owner, lookup.path});
}

TEST_F(LayoutLookups, EveryRequiredPartIsInTheLayoutsThatPlaceItsComponent) {
  for (const Lookup& lookup : lookups) {
    if (!lookup.Required() || !lookup.own || !Checked(lookup)) continue;
    // Where the class is placed itself, every placement must have the part. A base's look-up may serve only some of
    // its subclasses, so one placement of them must.
    std::vector<std::pair<std::string, Handle<Object>>> exact, derived;
    for (const auto& [layout, object] : layouts->objects) {
      for (const auto& part : object->OwnedComponents()) {
        if (part->ClassName() == lookup.owner) {
          exact.emplace_back(layout, object);
        } else if (IsA(part->ClassName(), lookup.owner)) {
          derived.emplace_back(layout, object);
        }
      }
    }
    const auto has = [&](const std::pair<std::string, Handle<Object>>& placement) {
      const Handle<Object> found = placement.second->FindChild(lookup.path);
      return found && Carries(*found, lookup.type);
    };
    const std::string what = fmt::format("{}: {} looks for \"{}\"{}", lookup.where, lookup.owner, lookup.path,
                                         lookup.type.empty() ? "" : " with " + lookup.type);
    for (const auto& placement : exact) {
      EXPECT_TRUE(has(placement)) << what << " under " << placement.second->Path() << " in " << placement.first;
    }
    if (exact.empty() && !derived.empty()) EXPECT_TRUE(std::ranges::any_of(derived, has)) << what << " in vain";
    // A class that code adds at run time is placed by no layout: its parts must at least be somewhere.
    if (exact.empty() && derived.empty()) EXPECT_TRUE(ReachableAnywhere(lookup)) << what << ", which is in no layout";
  }
}

// Own look-ups that may find nothing although every placement of the class has the part, by owner and path.
const std::map<std::pair<std::string_view, std::string_view>, std::string_view> kMayLack = {
    {{"RecyclingList", "Content"}, "lists made by code keep their content in a viewport"},
};

TEST_F(LayoutLookups, AnOptionalPartIsOneThatSomeLayoutLacks) {
  int asked = 0;
  for (const Lookup& lookup : lookups) {
    if (lookup.call != "FindChild" || !lookup.own || lookup.format || lookup.path.empty()) continue;
    if (kMayLack.contains({lookup.owner, lookup.path})) continue;
    std::vector<Handle<Object>> exact, derived;
    for (const auto& [layout, object] : layouts->objects) {
      for (const auto& part : object->OwnedComponents()) {
        if (part->ClassName() == lookup.owner) {
          exact.push_back(object);
        } else if (IsA(part->ClassName(), lookup.owner)) {
          derived.push_back(object);
        }
      }
    }
    const std::vector<Handle<Object>>& placements = exact.empty() ? derived : exact;
    if (placements.empty()) continue;
    ++asked;
    const bool everyHasIt = std::ranges::all_of(placements, [&](const Handle<Object>& placement) {
      const Handle<Object> found = placement->FindChild(lookup.path);
      return found && Carries(*found, lookup.type);
    });
    EXPECT_FALSE(everyHasIt) << lookup.where << ": every placement of " << lookup.owner << " has \"" << lookup.path
                             << "\", so a missing one is a fault: look it up with Child";
  }
  EXPECT_GE(asked, 4) << "the look-ups of the banner cards at least";
}

TEST_F(LayoutLookups, EveryOtherPartIsInSomeLayout) {
  for (const Lookup& lookup : lookups) {
    if (lookup.own || !Checked(lookup)) continue;
    EXPECT_TRUE(ReachableAnywhere(lookup))
        << lookup.where << ": " << lookup.call << "(\"" << lookup.path << "\") "
        << (lookup.type.empty() ? "" : "with " + lookup.type + " ") << "is in no layout";
  }
}

TEST_F(LayoutLookups, EveryResourceThatTheCodeNamesExists) {
  ASSERT_THAT(literals, testing::Contains(testing::Pair(testing::_, "Prefabs/GameScene/ListGrid")));
  const std::vector<std::string> all = AllLayouts();
  for (const auto& [where, path] : literals) {
    const bool layoutOrFolder = HasLayout(path) || std::ranges::any_of(all, [&](const std::string& layout) {
                                  return layout.starts_with(path + "/");
                                });
    const bool material = fs::exists(Folders::Assets() / "materials" / (path + ".glsl"));
    // Some of these are object paths that happen to begin like an art folder.
    const bool object =
        std::ranges::any_of(layouts->objects, [&](const auto& built) { return built.second->FindChild(path); });
    EXPECT_TRUE(layoutOrFolder || material || object || resources::HasPicture(path)) << where << ": \"" << path << "\"";
  }
}

TEST_F(LayoutLookups, EveryTemplateThatTheCodeBuildsHasTheComponentItTakes) {
  EXPECT_GT(instantiations.size(), 15u);
  for (const Instantiation& call : instantiations) {
    const auto root = std::ranges::find_if(layouts->roots, [&](const auto& built) { return built.first == call.path; });
    ASSERT_NE(root, layouts->roots.end()) << call.where << ": no layout " << call.path;
    EXPECT_TRUE(Carries(*root->second, call.type))
        << call.where << ": the root of " << call.path << " has no " << call.type;
  }
}

// Paths that code hands to a helper of its own, or keeps in a table, before it looks them up.
TEST_F(LayoutLookups, EveryOtherPathInTheCodeIsInSomeLayout) {
  ASSERT_THAT(objectPaths, testing::Contains(testing::Pair(testing::_, "Pause_BG/Pause_Close")));
  for (const auto& [where, path] : objectPaths) {
    if (kOptional.contains({"", path})) continue;
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash), tail = path.substr(slash + 1);
    const bool found = std::ranges::any_of(layouts->objects, [&](const auto& built) {
      const Handle<Object>& object = built.second;
      if (object->Name() != head) return false;
      if (!tail.ends_with('*')) return static_cast<bool>(object->FindChild(tail));
      const auto last = tail.rfind('/');
      const std::string stem = tail.substr(last == std::string::npos ? 0 : last + 1, std::string::npos);
      const Handle<Object> parent = last == std::string::npos ? object : object->FindChild(tail.substr(0, last));
      return parent && std::ranges::any_of(parent->Children(), [&](const Handle<Object>& child) {
               return child->Name().starts_with(stem.substr(0, stem.size() - 1));
             });
    });
    EXPECT_TRUE(found) << where << ": \"" << path << "\" is in no layout";
  }
}

}  // namespace
}  // namespace devava
