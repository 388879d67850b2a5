// Creates the layout's elements as child windows of the main window, with
// their texts, fonts and stacking order.
#pragma once

#include "main_window.h"

namespace tvdesk {

void CreateLayoutElements(MainWindowState &state);

}  // namespace tvdesk
