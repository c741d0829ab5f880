#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

namespace kelvoran {

/// Every control of a tree, from back to front.
std::vector<Control*> allControls(Control& root);

/// The controls that bear a name, which may be `Panel/name`. Their other names count only where no control has it as
/// its own.
std::vector<Control*> controlsNamed(std::span<Control* const> controls, std::string_view name);

/// The shortest of `name`, `Panel/name`, `Outer/Panel/name` and so on that tells a control from its rivals.
std::string distinctName(const Control& control, std::span<Control* const> rivals);
/// Each control's distinct name among the others.
std::vector<std::string> distinctNames(std::span<Control* const> controls);

}  // namespace kelvoran
