/*
 * Turns slash-separated paths into controls and controls back into paths. Matching reads a path
 * from its last name outwards, with `matches` and `liesIn` calling each other up the parents.
 * `distinctName` tries each longer path through that same matching, so a path that tells a control
 * apart also finds it again among the same rivals.
 */
#include "drive/names.h"

#include <algorithm>
#include <iterator>

namespace kelvoran {
namespace {

bool matches(const Control& control, std::string_view own, std::string_view path);

// Any ancestor may satisfy the rest of the path, not just the parent, so `Outer/name` also finds a
// control several levels down.
bool liesIn(const Control& control, std::string_view path) {
  for (const Control* outer = control.parent(); outer; outer = outer->parent()) {
    if (matches(*outer, outer->name(), path)) return true;
  }
  return false;
}

/// A name may itself hold a slash, so the path is read from its end.
bool matches(const Control& control, std::string_view own, std::string_view path) {
  if (own.empty() || !path.ends_with(own)) return false;
  path.remove_suffix(own.size());
  // For `a/b/c`, a control named `b/c` leaves `a/`, so some ancestor must match `a`. For `abc`, a
  // control named `c` leaves `ab`, which ends in no slash and fails.
  return path.empty() || (path.ends_with('/') && liesIn(control, path.substr(0, path.size() - 1)));
}

void collect(Control& control, std::vector<Control*>& controls) {
  controls.push_back(&control);
  for (Control* child : control.children()) collect(*child, controls);
}

}  // namespace

std::vector<Control*> allControls(Control& root) {
  std::vector<Control*> controls;
  collect(root, controls);
  return controls;
}

std::vector<Control*> controlsNamed(std::span<Control* const> controls, std::string_view name) {
  std::vector<Control*> found;
  std::ranges::copy_if(controls, std::back_inserter(found),
                       [&](const Control* control) { return matches(*control, control->name(), name); });
  if (!found.empty()) return found;
  std::ranges::copy_if(controls, std::back_inserter(found), [&](const Control* control) {
    return std::ranges::any_of(control->otherNames(),
                               [&](const auto& other) { return matches(*control, other, name); });
  });
  return found;
}

std::string distinctName(const Control& control, std::span<Control* const> rivals) {
  std::string path = control.name();
  for (const Control* outer = control.parent(); outer; outer = outer->parent()) {
    // Namesakes under the same named ancestors stay ambiguous: the loop runs out of parents and
    // the longest path is returned.
    if (controlsNamed(rivals, path).size() <= 1) break;
    if (!outer->name().empty()) path = cat(outer->name(), "/", path);
  }
  return path;
}

std::vector<std::string> distinctNames(std::span<Control* const> controls) {
  std::vector<std::string> names;
  names.reserve(controls.size());
  for (const Control* control : controls) names.push_back(distinctName(*control, controls));
  return names;
}

}  // namespace kelvoran
