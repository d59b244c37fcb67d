#pragma once

namespace morvane {

// A control named after what the person sees, so that tests and tools find it by that name.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace morvane
