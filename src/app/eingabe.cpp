#include "app/eingabe.h"

#include <QLineEdit>
#include <QWidget>

namespace q3d::app {

Umschalt UmschaltVon(Qt::KeyboardModifiers m) {
    Umschalt u;
    u.Shift = m.testFlag(Qt::ShiftModifier);
    u.Ctrl = m.testFlag(Qt::ControlModifier);
    u.Alt = m.testFlag(Qt::AltModifier);
    return u;
}

std::optional<Maustaste> MaustasteVon(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return Maustaste::Links;
        case Qt::RightButton: return Maustaste::Rechts;
        case Qt::MiddleButton: return Maustaste::Mitte;
        default: return std::nullopt;
    }
}

std::optional<int> Kerntaste(int qtTaste) {
    // Qt's letter keys carry the code of the capital letter whatever the case.
    if (qtTaste >= Qt::Key_A && qtTaste <= Qt::Key_Z) return qtTaste;
    if (qtTaste == Qt::Key_Backspace) return TasteRueck;
    if (qtTaste == Qt::Key_Delete) return TasteEntf;
    return std::nullopt;
}

bool TippenInsFeld(const QWidget* fokus) {
    // Cell editors of item views are line edits too.
    const auto* feld = qobject_cast<const QLineEdit*>(fokus);
    return feld && !feld->isReadOnly();
}

}  // namespace q3d::app
