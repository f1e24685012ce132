/*
 * Keeps the Qt widgets of a form in step with its list of elements, in both directions. Abgleichen
 * creates widgets for new elements and applies the differences between each element and the copy
 * of it that was last shown. User input arrives through signals or the event filter, goes into the
 * form's data and, where it changes something shown, into that copy, and then reaches the
 * element's handler through a_.aufrufen. While gleicht_ is set, signals caused by the sync itself
 * are ignored. Entry i belongs to element i, and both maps hold such indices.
 */
#include "app/formular_ansicht.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStyle>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

#include "app/bild_widget.h"
#include "app/qt_leinwand.h"

namespace q3d::app {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A grid field that GitterAnwenden draws from has to be compared here, because Anwenden returns
// early when no difference is found.
bool GleichesGitter(const Gitterdaten& a, const Gitterdaten& b) {
    return a.Spalten == b.Spalten && a.Zeilen == b.Zeilen && a.FesteSpalten == b.FesteSpalten &&
           a.FesteZeilen == b.FesteZeilen && a.Editierbar == b.Editierbar && a.Zeilenhoehe == b.Zeilenhoehe &&
           a.Spaltenbreiten == b.Spaltenbreiten && a.Zellen == b.Zellen && a.AuswahlSpalte == b.AuswahlSpalte &&
           a.AuswahlZeile == b.AuswahlZeile;
}

// Everything of an element that shows on the screen.
bool GleichAngezeigt(const Element& a, const Element& b) {
    return a.x == b.x && a.y == b.y && a.Breite == b.Breite && a.Hoehe == b.Hoehe && a.Text == b.Text &&
           a.Eltern == b.Eltern && a.Sichtbar == b.Sichtbar && a.Aktiv == b.Aktiv && a.Rahmen == b.Rahmen &&
           a.Hintergrund == b.Hintergrund && a.Textfarbe == b.Textfarbe && a.SchriftGroesse == b.SchriftGroesse &&
           a.Fett == b.Fett && a.Angekreuzt == b.Angekreuzt && a.Tipp == b.Tipp && GleichesGitter(a.Gitter, b.Gitter);
}

// The copy serves comparison alone; with the handlers left in, it would also keep alive whatever
// they captured.
Element Abbild(const Element& e) {
    Element s = e;
    s.BeiKlick = {};
    s.BeiZellwahl = {};
    s.BeiAenderung = {};
    return s;
}

// Cells outside the data the core has sized count as empty.
const std::string& Zelltext(const Gitterdaten& g, int spalte, int zeile) {
    // Static, so that the returned reference stays valid after the call.
    static const std::string leer;
    if (zeile < 0 || spalte < 0 || static_cast<size_t>(zeile) >= g.Zellen.size()) return leer;
    // Zellen is indexed by row first, the parameters name the column first. Rows may differ in
    // length, so the column is checked against its own row.
    const auto& z = g.Zellen[static_cast<size_t>(zeile)];
    return static_cast<size_t>(spalte) < z.size() ? z[static_cast<size_t>(spalte)] : leer;
}

// With one fixed column and one fixed row, (0, 5) and (5, 0) are fixed, and (1, 1) is the first
// free cell.
bool IstFest(const Gitterdaten& g, int spalte, int zeile) {
    return spalte < g.FesteSpalten || zeile < g.FesteZeilen;
}

// The new item belongs to nobody until GitterAnwenden passes it to setItem, which gives it to the
// table.
QTableWidgetItem* Zelle(const Gitterdaten& g, int spalte, int zeile) {
    auto* item = new QTableWidgetItem(Q(Zelltext(g, spalte, zeile)));
    if (IstFest(g, spalte, zeile)) {
        // Enabled alone means neither selectable nor editable, even in an editable grid.
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(QApplication::palette().button());
    } else {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (g.Editierbar) f |= Qt::ItemIsEditable;
        item->setFlags(f);
    }
    return item;
}

// The palette role that paints the ground of each kind of widget; Farben has to set this one, as a
// colour in another role would not show.
QPalette::ColorRole Grundrolle(Elementart a) {
    switch (a) {
        case Elementart::Knopf: return QPalette::Button;
        case Elementart::Eingabe:
        case Elementart::Gitter: return QPalette::Base;
        default: return QPalette::Window;
    }
}

QPalette::ColorRole Schriftrolle(Elementart a) {
    switch (a) {
        case Elementart::Knopf: return QPalette::ButtonText;
        case Elementart::Eingabe:
        case Elementart::Gitter: return QPalette::Text;
        default: return QPalette::WindowText;
    }
}

// The room a control's caption leaves unused beside its text; -1 for the
// kinds whose text is not fitted.
int Textrand(Elementart a, const QWidget* w) {
    switch (a) {
        case Elementart::Knopf: return 4;
        case Elementart::Beschriftung: return 0;
        case Elementart::Ankreuzfeld:
            return w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                   w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w) + 2;
        default: return -1;
    }
}

// An edit field that only reacts to clicks (a colour swatch) is a control,
// not a place to type: it takes no focus and no text.
bool IstKlickfeld(const Element& e) { return e.Art == Elementart::Eingabe && e.BeiKlick && !e.BeiAenderung; }

}  // namespace

FormularAnsicht::FormularAnsicht(Formular& f, QWidget* flaeche, Anschluss a)
    : f_(f), flaeche_(flaeche), a_(std::move(a)) {}

FormularAnsicht::~FormularAnsicht() = default;

QWidget* FormularAnsicht::Widget(const std::string& name) const {
    const auto it = nachName_.find(name);
    return it == nachName_.end() ? nullptr : eintraege_[it->second].widget;
}

const FormularAnsicht::Eintrag* FormularAnsicht::EintragVon(const QWidget* w) const {
    const auto it = nachWidget_.find(w);
    return it == nachWidget_.end() ? nullptr : &eintraege_[it->second];
}

// The entries and both maps are emptied together, since the maps hold indices into the entries.
// Abgleichen then builds every widget anew.
void FormularAnsicht::Verwerfen() {
    for (Eintrag& z : eintraege_) {
        // A widget may be the sender of the signal that got us here, so it
        // goes later; until then it must not call a handler of new elements.
        QObject::disconnect(z.widget, nullptr, nullptr, nullptr);
        // The widget lives on until the event loop deletes it; without the filter its late mouse
        // events no longer reach this view.
        z.widget->removeEventFilter(this);
        z.widget->hide();
        z.widget->deleteLater();
    }
    eintraege_.clear();
    nachName_.clear();
    nachWidget_.clear();
}

// The widgets are kept only while the entries match the start of the element list in name and
// kind. With A, B shown, a list A, B, C just adds C, whereas A, C discards both widgets and builds
// two new ones.
void FormularAnsicht::Abgleichen() {
    gleicht_ = true;
    bool passt = eintraege_.size() <= f_.Elemente.size();
    for (size_t i = 0; passt && i < eintraege_.size(); ++i)
        passt = eintraege_[i].name == f_.Elemente[i].Name && eintraege_[i].art == f_.Elemente[i].Art;
    if (!passt) Verwerfen();

    // This is 0 after Verwerfen, so the loop then creates everything.
    const size_t alt = eintraege_.size();
    // All widgets are created before any is applied, because an element may name a group that
    // comes later in the list.
    for (size_t i = alt; i < f_.Elemente.size(); ++i) Anlegen(i);
    // A group added later may be the parent of elements that waited for it.
    if (alt != 0 && alt != f_.Elemente.size())
        for (size_t i = 0; i < alt; ++i)
            if (!eintraege_[i].stand.Eltern.empty()) Elternteil(i);
    for (size_t i = 0; i < eintraege_.size(); ++i) Anwenden(i);
    if (alt != eintraege_.size()) Stapeln();

    // The content of a picture is no part of the element, so Anwenden cannot notice a change in
    // it; the canvas is asked instead.
    for (const Eintrag& z : eintraege_)
        if (z.art == Elementart::Bild)
            if (auto* l = static_cast<BildWidget*>(z.widget)->Leinwand(); l && l->Geaendert()) z.widget->update();

    // The focus is set only when the form names another element than last time; otherwise each
    // sync would pull it back from where the user has put it.
    if (f_.Fokus != fokusStand_) {
        fokusStand_ = f_.Fokus;
        if (QWidget* w = Widget(f_.Fokus); w && w->isVisible()) w->setFocus(Qt::OtherFocusReason);
    }
    if (a_.fenster && f_.Caption != captionStand_) {
        captionStand_ = f_.Caption;
        a_.fenster->setWindowTitle(Q(f_.Caption));
    }
    gleicht_ = false;
    // Called on every sync that finds the form closed, so the callback must bear being called more
    // than once. It comes after the flag is cleared.
    if (!f_.Offen && a_.geschlossen) a_.geschlossen();
}

// Each raise puts a widget above its siblings, so the last one raised ends on top. Elements inside
// a group are ordered only among themselves.
void FormularAnsicht::Stapeln() {
    // Images lie at the bottom, labels on them, and every control that is a
    // window of its own on top (so the palette's last row, its label
    // included, lies on the preview); each layer keeps the order of the data.
    for (const Eintrag& z : eintraege_)
        if (z.art == Elementart::Beschriftung) z.widget->raise();
    for (const Eintrag& z : eintraege_)
        if (z.art != Elementart::Beschriftung && z.art != Elementart::Bild) z.widget->raise();
}

// Creates the bare widget and its connections; text, place, parent and colours follow in Anwenden.
// The index i must equal the current number of entries, which Abgleichen ensures by counting up
// from there.
void FormularAnsicht::Anlegen(size_t i) {
    const Element& e = f_.Elemente[i];
    QWidget* w = nullptr;
    switch (e.Art) {
        case Elementart::Knopf: {
            auto* k = new QPushButton(flaeche_);
            // Enter in an edit field must not press some button of the form.
            k->setAutoDefault(false);
            // The index is captured, not a reference to the element, because the list may grow and
            // move its elements. It stays right since entries are only appended or all discarded,
            // and Verwerfen cuts the connections.
            QObject::connect(k, &QPushButton::clicked, this, [this, i] { Rufen(i, &Element::BeiKlick); });
            w = k;
            break;
        }
        case Elementart::Beschriftung: {
            auto* l = new QLabel(flaeche_);
            // Keeps a text that looks like markup from being rendered as such.
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            l->installEventFilter(this);
            w = l;
            break;
        }
        case Elementart::Eingabe: {
            auto* l = new QLineEdit(flaeche_);
            if (IstKlickfeld(e)) {
                l->setReadOnly(true);
                l->setFocusPolicy(Qt::NoFocus);
                l->setCursor(Qt::ArrowCursor);
                l->setContextMenuPolicy(Qt::NoContextMenu);
            }
            // textEdited comes from the user's editing and not from setText, so the texts set by
            // Anwenden do not return as input.
            QObject::connect(l, &QLineEdit::textEdited, this, [this, i](const QString& t) {
                if (gleicht_) return;
                f_.Elemente[i].Text = t.toStdString();
                // With the shown copy updated as well, the next sync finds no difference for what
                // was just typed.
                eintraege_[i].stand.Text = f_.Elemente[i].Text;
                Rufen(i, &Element::BeiAenderung);
            });
            l->installEventFilter(this);
            w = l;
            break;
        }
        case Elementart::Ankreuzfeld: {
            auto* c = new QCheckBox(flaeche_);
            // clicked, unlike toggled, is not emitted by the setChecked in Anwenden.
            QObject::connect(c, &QCheckBox::clicked, this, [this, i](bool an) {
                f_.Elemente[i].Angekreuzt = an;
                eintraege_[i].stand.Angekreuzt = an;
                Rufen(i, &Element::BeiKlick);
            });
            w = c;
            break;
        }
        case Elementart::Gruppe: w = new QGroupBox(flaeche_); break;
        case Elementart::Gitter: {
            auto* t = new QTableWidget(flaeche_);
            t->horizontalHeader()->hide();
            t->verticalHeader()->hide();
            // The style's own minimum would widen columns and rows that the data wants narrower.
            t->horizontalHeader()->setMinimumSectionSize(1);
            t->verticalHeader()->setMinimumSectionSize(1);
            t->setSelectionMode(QAbstractItemView::SingleSelection);
            t->setWordWrap(false);
            GitterVerbinden(i, t);
            w = t;
            break;
        }
        case Elementart::Bild: {
            QtLeinwand* l = a_.leinwand ? a_.leinwand(e.Name) : nullptr;
            // The canvas must have the element's size, since the widget paints it unscaled from
            // its corner. Without a canvas the widget stays white.
            if (l && (l->Breite() != e.Breite || l->Hoehe() != e.Hoehe)) l->Groesse(e.Breite, e.Hoehe);
            auto* b = new BildWidget(l, flaeche_);
            // The name is captured by value, because the reference e does not outlast this call.
            b->MausMelden([this, name = e.Name](bool runter, Maustaste t, Umschalt u, int x, int y) {
                if (a_.maus) a_.maus(name, runter, t, u, x, y);
            });
            b->FaktorMelden(a_.pixelfaktor);
            w = b;
            break;
        }
        case Elementart::Fortschrittsbalken: {
            auto* p = new QProgressBar(flaeche_);
            p->setRange(0, 100);
            p->setValue(0);
            p->setTextVisible(false);
            w = p;
            break;
        }
    }
    w->setObjectName(Q(e.Name));
    // The empty Element is never compared: the flag true makes the first Anwenden set everything.
    eintraege_.push_back({e.Name, e.Art, w, Element{}, true});
    // emplace does not overwrite, so of two elements with the same name the first is the one found
    // by name.
    nachName_.emplace(e.Name, i);
    nachWidget_.emplace(w, i);
}

void FormularAnsicht::GitterVerbinden(size_t i, QTableWidget* t) {
    QObject::connect(t, &QTableWidget::itemChanged, this, [this, i](QTableWidgetItem* item) {
        // itemChanged is also emitted when the program sets or fills a cell, which happens during
        // a sync.
        if (gleicht_) return;
        Gitterdaten& g = f_.Elemente[i].Gitter;
        const int zeile = item->row(), spalte = item->column();
        // The core may have made the grid smaller since it was last shown, and the table still has
        // the old cells.
        if (zeile >= g.Zeilen || spalte >= g.Spalten) return;
        g.Anpassen();
        g.Zelle(spalte, zeile) = item->text().toStdString();
        eintraege_[i].stand.Gitter = g;
        Rufen(i, &Element::BeiAenderung);
    });
    // A press on a cell selects it, also when it is the selected one; moving
    // with the keys selects the cell moved to.
    QObject::connect(t, &QTableWidget::cellPressed, this, [this, i](int zeile, int spalte) {
        if (!gleicht_) Zellwahl(i, spalte, zeile);
    });
    QObject::connect(t, &QTableWidget::currentCellChanged, this, [this, i](int zeile, int spalte, int, int) {
        // A mouse press changes the current cell too; it is left to cellPressed, or one click
        // would report the selection twice. Row and column are -1 when no cell is current.
        if (gleicht_ || QGuiApplication::mouseButtons() != Qt::NoButton || zeile < 0 || spalte < 0) return;
        Zellwahl(i, spalte, zeile);
    });
}

// Takes the column first, while Qt's signals give the row first. A fixed cell leaves the selection
// as it was.
void FormularAnsicht::Zellwahl(size_t i, int spalte, int zeile) {
    Element& e = f_.Elemente[i];
    if (IstFest(e.Gitter, spalte, zeile)) return;
    e.Gitter.AuswahlSpalte = spalte;
    e.Gitter.AuswahlZeile = zeile;
    eintraege_[i].stand.Gitter.AuswahlSpalte = spalte;
    eintraege_[i].stand.Gitter.AuswahlZeile = zeile;
    // Copied like the handler in Rufen, because the call may move the element that e refers to.
    // The lambda adds the cell, which the plain Handler signature has no room for.
    const ZellHandler h = e.BeiZellwahl;
    if (h && a_.aufrufen) a_.aufrufen([h, spalte, zeile](Programm& P) { h(P, spalte, zeile); });
}

// The member pointer picks which handler of the element runs, for instance BeiKlick or
// BeiAenderung. The index is checked because the core may have shortened the list since the last
// sync. Without a handler, a_.aufrufen is not called, and so no sync follows from here.
void FormularAnsicht::Rufen(size_t i, Handler Element::*handler) {
    if (gleicht_ || i >= f_.Elemente.size()) return;
    // A copy: the handler may add elements and so move the one it came from.
    const Handler h = f_.Elemente[i].*handler;
    if (h && a_.aufrufen) a_.aufrufen(h);
}

bool FormularAnsicht::eventFilter(QObject* o, QEvent* ev) {
    // Labels and edit fields have no click signal of their own.
    if (ev->type() == QEvent::MouseButtonRelease) {
        // The filter is installed on labels and line edits only, so the watched object is a
        // widget.
        auto* w = static_cast<QWidget*>(o);
        auto* m = static_cast<QMouseEvent*>(ev);
        // As with a button, releasing outside the widget cancels the click.
        if (const Eintrag* z = EintragVon(w);
            z && m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint()))
            Rufen(nachName_.at(z->name), &Element::BeiKlick);
    }
    // The base class returns false, so the widget still handles the release itself.
    return QObject::eventFilter(o, ev);
}

// The focus may sit on an inner widget, such as the cell editor of a grid, so the search climbs
// until it meets a widget with an entry. If there is none, the form keeps the element it had.
void FormularAnsicht::FokusGewechselt(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (const Eintrag* z = EintragVon(w)) {
            f_.Fokus = z->name;
            // Recorded as already applied, so that the next sync does not set the focus again.
            fokusStand_ = z->name;
            return;
        }
    }
}

// An unknown name, or one that is not a group, leaves the element directly on the form's surface.
void FormularAnsicht::Elternteil(size_t i) {
    const Element& e = f_.Elemente[i];
    QWidget* ziel = flaeche_;
    if (!e.Eltern.empty())
        if (const auto it = nachName_.find(e.Eltern);
            it != nachName_.end() && eintraege_[it->second].art == Elementart::Gruppe)
            ziel = eintraege_[it->second].widget;
    QWidget* w = eintraege_[i].widget;
    // setParent hides the widget, so it is called only for a real change, and place and visibility
    // are set again after it.
    if (w->parentWidget() == ziel) return;
    w->setParent(ziel);
    w->setGeometry(e.x, e.y, e.Breite, e.Hoehe);
    w->setVisible(e.Sichtbar);
}

void FormularAnsicht::Anwenden(size_t i) {
    const Element& e = f_.Elemente[i];
    Eintrag& z = eintraege_[i];
    if (!z.neu && GleichAngezeigt(e, z.stand)) return;
    // Kept aside because z.neu is reset at the end. alt refers to z.stand itself and shows the old
    // data only until that is overwritten.
    const bool neu = z.neu;
    const Element& alt = z.stand;
    QWidget* w = z.widget;

    // The parent comes before the geometry, as the coordinates count from the parent's corner.
    if (neu || e.Eltern != alt.Eltern) Elternteil(i);
    if (neu || e.x != alt.x || e.y != alt.y || e.Breite != alt.Breite || e.Hoehe != alt.Hoehe)
        w->setGeometry(e.x, e.y, e.Breite, e.Hoehe);

    switch (e.Art) {
        case Elementart::Knopf: static_cast<QPushButton*>(w)->setText(Q(e.Text)); break;
        case Elementart::Beschriftung: {
            auto* l = static_cast<QLabel*>(w);
            l->setText(Q(e.Text));
            l->setFrameStyle(e.Rahmen ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
            // A label without a size takes the size of its text.
            if (e.Breite <= 0 || e.Hoehe <= 0) {
                l->move(e.x, e.y);
                l->adjustSize();
            }
            break;
        }
        case Elementart::Eingabe: {
            auto* l = static_cast<QLineEdit*>(w);
            // Setting an equal text would still move the cursor to the end.
            if (l->text() != Q(e.Text)) l->setText(Q(e.Text));
            l->setFrame(e.Rahmen);
            break;
        }
        case Elementart::Ankreuzfeld: {
            auto* c = static_cast<QCheckBox*>(w);
            c->setText(Q(e.Text));
            c->setChecked(e.Angekreuzt);
            break;
        }
        case Elementart::Gruppe: static_cast<QGroupBox*>(w)->setTitle(Q(e.Text)); break;
        case Elementart::Gitter:
            GitterAnwenden(static_cast<QTableWidget*>(w), e.Gitter, neu ? nullptr : &alt.Gitter);
            break;
        // These two take nothing from the element beyond the common properties; the value of the
        // bar is not touched here.
        case Elementart::Bild:
        case Elementart::Fortschrittsbalken: break;
    }
    // Text and width count as well, because Schrift shrinks the font until the text fits the
    // width.
    if (neu || e.Text != alt.Text || e.SchriftGroesse != alt.SchriftGroesse || e.Fett != alt.Fett ||
        e.Breite != alt.Breite)
        Schrift(i);
    if (neu || e.Hintergrund != alt.Hintergrund || e.Textfarbe != alt.Textfarbe) Farben(i);
    if (neu || e.Tipp != alt.Tipp) w->setToolTip(Q(e.Tipp));
    w->setEnabled(e.Aktiv);
    w->setVisible(e.Sichtbar);

    // All comparisons with alt must come before this line.
    z.stand = Abbild(e);
    z.neu = false;
}

void FormularAnsicht::Schrift(size_t i) {
    const Element& e = f_.Elemente[i];
    QWidget* w = eintraege_[i].widget;
    // Starts from the application's font, not the widget's current one, so a font once shrunk can
    // grow again when the text gets shorter. A size of 9 points becomes 9 * 96 / 72 = 12 pixels.
    QFont f = QApplication::font(w);
    // Sizes in points as on a 96 dpi screen; Qt scales the window as a whole.
    if (e.SchriftGroesse > 0) f.setPixelSize(static_cast<int>(std::lround(e.SchriftGroesse * 96.0 / 72.0)));
    f.setBold(e.Fett);
    // A button 80 wide leaves 76 pixels for its text. The font shrinks a pixel at a time and stops
    // at 7, even if the text is still too wide. A label without a width is skipped, since it takes
    // its size from the text.
    if (const int rand = Textrand(e.Art, w); rand >= 0 && e.Breite > 0) {
        // The layout is the original's; a caption wider than its control in
        // this font gets a smaller font rather than being cut off.
        int pixel = QFontInfo(f).pixelSize();
        while (pixel > 7 && QFontMetrics(f).horizontalAdvance(Q(e.Text)) > e.Breite - rand) f.setPixelSize(--pixel);
    }
    w->setFont(f);
}

void FormularAnsicht::Farben(size_t i) {
    const Element& e = f_.Elemente[i];
    QWidget* w = eintraege_[i].widget;
    // Starting from the application's palette brings the default back when an element loses its
    // colour.
    QPalette p = QApplication::palette(w);
    if (e.Hintergrund) p.setColor(Grundrolle(e.Art), QFarbe(*e.Hintergrund));
    if (e.Textfarbe) p.setColor(Schriftrolle(e.Art), QFarbe(*e.Textfarbe));
    w->setPalette(p);
    // A group is a panel that hides what lies under it (the building view).
    if (e.Art == Elementart::Gruppe)
        w->setAutoFillBackground(true);
    else if (Grundrolle(e.Art) == QPalette::Window)
        w->setAutoFillBackground(e.Hintergrund.has_value());
}

// A change of shape or editability rebuilds all cells; otherwise only cells with another text are
// touched, which keeps the table's items. alt is null for a new grid, and then form is true, so
// the later conditions never read through it.
void FormularAnsicht::GitterAnwenden(QTableWidget* t, const Gitterdaten& g, const Gitterdaten* alt) {
    const bool form = !alt || alt->Spalten != g.Spalten || alt->Zeilen != g.Zeilen ||
                      alt->FesteSpalten != g.FesteSpalten || alt->FesteZeilen != g.FesteZeilen ||
                      alt->Editierbar != g.Editierbar;
    if (form) {
        // Deletes the old items; the loop below gives every cell a new one, which the other branch
        // relies on when it calls item(r, c) unchecked.
        t->clear();
        t->setColumnCount(g.Spalten);
        t->setRowCount(g.Zeilen);
        t->setEditTriggers(g.Editierbar ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                              QAbstractItemView::AnyKeyPressed
                                        : QAbstractItemView::NoEditTriggers);
        for (int r = 0; r < g.Zeilen; ++r)
            for (int c = 0; c < g.Spalten; ++c) t->setItem(r, c, Zelle(g, c, r));
    } else {
        for (int r = 0; r < g.Zeilen; ++r)
            for (int c = 0; c < g.Spalten; ++c)
                if (Zelltext(g, c, r) != Zelltext(*alt, c, r)) t->item(r, c)->setText(Q(Zelltext(g, c, r)));
    }
    // Columns beyond the list of widths get 64: with two widths given, the third column is 64
    // wide.
    if (form || alt->Spaltenbreiten != g.Spaltenbreiten)
        for (int c = 0; c < g.Spalten; ++c)
            t->setColumnWidth(c, static_cast<size_t>(c) < g.Spaltenbreiten.size() ? g.Spaltenbreiten[c] : 64);
    if (form || alt->Zeilenhoehe != g.Zeilenhoehe)
        for (int r = 0; r < g.Zeilen; ++r) t->setRowHeight(r, g.Zeilenhoehe);
    // A selection past the last row or column is not applied. The signal from setCurrentCell is
    // ignored because gleicht_ is set.
    if (g.AuswahlZeile < g.Zeilen && g.AuswahlSpalte < g.Spalten &&
        (t->currentRow() != g.AuswahlZeile || t->currentColumn() != g.AuswahlSpalte))
        t->setCurrentCell(g.AuswahlZeile, g.AuswahlSpalte);
}

}  // namespace q3d::app
