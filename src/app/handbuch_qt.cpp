/*
 * Shows the manual in a searchable window, with pictures drawn afresh by the program's own drawing
 * code. BilderZeichnen builds a small model and stores three pictures by name; the text browser
 * looks them up when the Markdown text asks for an address with the scheme bild. The pictures must
 * therefore exist before the text is set. The main window creates the manual on first use and
 * keeps it.
 */
#include "app/handbuch_qt.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>
#include <sstream>

#include "app/hauptfenster_qt.h"
#include "app/qt_leinwand.h"
#include "catalog/vektor.h"
#include "fenster/hauptfenster.h"
#include "layers/lagen.h"
#include "layers/lageplan.h"
#include "material/vorrat.h"
#include "model/bauen.h"
#include "platform/kopflos.h"
#include "view/drehen.h"
#include "view/sicht.h"

namespace q3d::app {

namespace {

constexpr int LageplanBildBreite = 441;
constexpr int LageplanBildHoehe = 209;

// The part of the building view that shows the stones, with a margin.
QImage Steinausschnitt(const Programm& P, const QImage& bild, int rand = 12) {
    // The limits start inside out, so the first vertex sets all four. Without stones x2 stays
    // below x1, and the whole picture is returned.
    double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
    for (int i = 1; i <= P.AnzSteine; ++i)
        for (const Punkt& e : P.Bauwerk[static_cast<size_t>(i)].Stein.Ecken) {
            const Punkt b = Trafo(P.Sicht.SzBau.Matrix, e);
            x1 = std::min(x1, b.x);
            x2 = std::max(x2, b.x);
            y1 = std::min(y1, b.y);
            y2 = std::max(y2, b.y);
        }
    if (x2 < x1) return bild;
    // The margin may reach past the edge, so the rectangle is cut to the picture: a left edge at 5
    // becomes -7 and then 0.
    const QRect r = QRect(QPoint(static_cast<int>(x1), static_cast<int>(y1)), QPoint(static_cast<int>(x2), static_cast<int>(y2)))
                        .adjusted(-rand, -rand, rand, rand) &
                    bild.rect();
    return bild.copy(r);
}

// Moves the new stone by mitte and appends it to the model. If it is not accepted, nothing else
// changes; otherwise AnzSteine is the index of the new stone, as the stones count from 1.
void Stein(Programm& P, const char* name, Punkt mitte, std::uint8_t farbe) {
    Stn s = SteinErzeugen(KatalogIndex(name), farbe);
    TrafoListe(s.Ecken, Verschiebung(mitte), s.Ecken);
    if (!SteinAnfuegen(P, s)) return;
    P.Bauwerk[static_cast<size_t>(P.AnzSteine)].Grenzen = GrenzenBerechnen(s.Ecken);
    VerbautPlus(P, s);
}

// A small gate of three courses, drawn by a program of its own without a
// window: the building view, the preview of a bridge stone with its
// reference vertex, and the plan of the middle course.
std::map<QString, QImage> BilderZeichnen() {
    // The canvases are declared before the program that draws on them, so they are destroyed after
    // it.
    QtLeinwand bau(BauBreite, BauHoehe);
    QtLeinwand model(ModelBreite, ModelHoehe);
    QtLeinwand lageplan(LageplanBildBreite, LageplanBildHoehe);
    std::ostringstream still;
    // Messages of this run end in a string that nobody reads.
    Kopflos kopflos(still);
    const auto P = NeuesProgramm(kopflos.Anschluesse(&bau, &model, &lageplan, nullptr, nullptr));
    FormActivate(*P);
    Stein(*P, "4", {0, 12.5, 0}, 0);
    Stein(*P, "4", {50, 12.5, 0}, 0);
    Stein(*P, "1", {-12.5, 37.5, 0}, 1);
    Stein(*P, "95", {25, 25, 0}, 2);
    Stein(*P, "1", {62.5, 37.5, 0}, 1);
    Stein(*P, "4", {0, 62.5, 0}, 0);
    Stein(*P, "4", {50, 62.5, 0}, 0);
    P->Titel = "Tor";
    // Turned a little and enlarged, as a builder would look at it.
    BauDrehen(*P, 22.5);
    BauZoomen(*P, 4);
    std::map<QString, QImage> bilder;
    bilder[QStringLiteral("bauansicht")] = Steinausschnitt(*P, bau.Bild());
    BSteineClick(*P, "95");
    // The canvases end with this function, so the map gets copies.
    bilder[QStringLiteral("vorschau")] = model.Bild().copy();
    LageneinteilungErneuern(*P);
    P->Lagen.AktuelleLage = 2;
    LageplanZeigen(*P);
    bilder[QStringLiteral("lageplan")] = lageplan.Bild().copy();
    return bilder;
}

// The text browser that takes its pictures from the drawn ones.
class Handbuchtext final : public QTextBrowser {
public:
    Handbuchtext(const std::map<QString, QImage>& bilder, QWidget* eltern) : QTextBrowser(eltern), bilder_(bilder) {}

    QVariant loadResource(int art, const QUrl& name) override {
        // An address such as bild:vorschau has the path vorschau, which is the key in the map.
        // Unknown names and other resources go to the base class.
        if (art == QTextDocument::ImageResource && name.scheme() == QStringLiteral("bild")) {
            const auto it = bilder_.find(name.path());
            if (it != bilder_.end()) return it->second;
        }
        return QTextBrowser::loadResource(art, name);
    }

private:
    const std::map<QString, QImage>& bilder_;
};

}  // namespace

QString HandbuchText() {
    QFile f(QStringLiteral(":/handbuch/handbuch.md"));
    // Without the resource the text is empty, and the window opens with no content.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The pictures are drawn in the initialiser list, before setMarkdown below can ask for them.
HandbuchFenster::HandbuchFenster(QWidget* eltern) : QWidget(eltern, Qt::Window), bilder_(BilderZeichnen()) {
    setObjectName(QStringLiteral("Handbuch"));
    setWindowTitle(QStringLiteral("Handbuch – Quirlo3D"));
    auto* text = new Handbuchtext(bilder_, this);
    text_ = text;
    text_->setObjectName(QStringLiteral("HandbuchText"));
    text_->setOpenLinks(true);
    // Links inside the manual are followed, but none is handed to an external program.
    text_->setOpenExternalLinks(false);
    text_->setMarkdown(HandbuchText());

    suche_ = new QLineEdit(this);
    suche_->setObjectName(QStringLiteral("HandbuchSuche"));
    suche_->setPlaceholderText(QStringLiteral("Suchen im Handbuch"));
    suche_->setClearButtonEnabled(true);
    auto* weiter = new QPushButton(QStringLiteral("Weiter"), this);
    weiter->setObjectName(QStringLiteral("HandbuchWeiter"));
    auto* zurueck = new QPushButton(QStringLiteral("Zurück"), this);
    zurueck->setObjectName(QStringLiteral("HandbuchZurueck"));
    hinweis_ = new QLabel(this);
    hinweis_->setObjectName(QStringLiteral("HandbuchHinweis"));

    auto* zeile = new QHBoxLayout;
    zeile->addWidget(new QLabel(QStringLiteral("Suchen:"), this));
    zeile->addWidget(suche_, 1);
    zeile->addWidget(zurueck);
    zeile->addWidget(weiter);
    zeile->addWidget(hinweis_);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(zeile);
    spalte->addWidget(text_, 1);

    connect(suche_, &QLineEdit::returnPressed, this, [this] { Suchen(); });
    connect(weiter, &QPushButton::clicked, this, [this] { Suchen(); });
    connect(zurueck, &QPushButton::clicked, this, [this] { Suchen(true); });
    connect(suche_, &QLineEdit::textEdited, this, [this] {
        // Searching as one types starts from the top each time.
        text_->moveCursor(QTextCursor::Start);
        Suchen();
    });
    resize(760, 820);
}

// cursorRect counts from the visible area, so its top is added to the scroll value: at 300 with
// the match at 206, the new value is 500, 6 pixels above the match. The scroll bar limits values
// past its end.
void HandbuchFenster::StelleObenZeigen() {
    QScrollBar* leiste = text_->verticalScrollBar();
    leiste->setValue(leiste->value() + text_->cursorRect().top() - 6);
}

// Goes on from the cursor, which the last match has moved, so repeated calls step from match to
// match. An empty search field clears the note and counts as not found.
bool HandbuchFenster::Suchen(bool rueckwaerts) {
    const QString was = suche_->text();
    if (was.isEmpty()) {
        hinweis_->clear();
        return false;
    }
    const QTextDocument::FindFlags art = rueckwaerts ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool gefunden = text_->find(was, art);
    if (!gefunden) {
        // Round again from the other end.
        text_->moveCursor(rueckwaerts ? QTextCursor::End : QTextCursor::Start);
        gefunden = text_->find(was, art);
    }
    if (gefunden) StelleObenZeigen();
    hinweis_->setText(gefunden ? QString() : QStringLiteral("nicht gefunden"));
    return gefunden;
}

void Hauptfenster::HandbuchZeigen() {
    // Drawing the pictures happens only on the first call. Closing the window merely hides it, so
    // the search text and position are still there the next time.
    if (!handbuch_) handbuch_ = new HandbuchFenster(this);
    handbuch_->show();
    handbuch_->raise();
    handbuch_->activateWindow();
}

}  // namespace q3d::app
