// Translation of Qt's keys, mouse buttons and modifiers into the core's
// input codes.
#pragma once

#include <Qt>
#include <optional>

#include "fenster/interaktion.h"

class QWidget;

namespace q3d::app {

Umschalt UmschaltVon(Qt::KeyboardModifiers m);
std::optional<Maustaste> MaustasteVon(Qt::MouseButton b);

// The core's code of a key the main window reacts to (the letters by their
// capital, Backspace, Delete); nothing for every other key.
std::optional<int> Kerntaste(int qtTaste);

// True when typed keys belong to the focused widget: an edit field or the
// open cell editor of a grid. There the letters go into the text and are no
// commands of the window.
bool TippenInsFeld(const QWidget* fokus);

}  // namespace q3d::app
