#include "app/hauptfenster_qt.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/ablage_qt.h"
#include "app/eingabe.h"
#include "app/foto_fenster.h"
#include "app/wiederherstellung_qt.h"
#include "app/zuletzt_qt.h"
#include "ausgabe/foto.h"
#include "fenster/hauptfenster.h"
#include "fenster/interaktion.h"
#include "fenster/ablage.h"
#include "files/bauwerk_datei.h"
#include "files/zuletzt.h"
#include "view/sicht.h"

namespace q3d::app {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The layer plan's picture; its element may give it another size.
constexpr int LageplanBreite = 441;
constexpr int LageplanHoehe = 209;

// One wheel notch as the platforms report it.
constexpr int RadSchritt = 120;

}  // namespace

Hauptfenster::Hauptfenster()
    : bau_(BauBreite, BauHoehe),
      model_(ModelBreite, ModelHoehe),
      lageplan_(LageplanBreite, LageplanHoehe),
      meldungen_(this),
      dateiwahl_(this),
      drucker_(this),
      // Ticks that fall into a running call (a message box waiting for its
      // answer) are dropped: the timer acts between events, never in one.
      zeitgeber_([this] {
          if (tiefe_ == 0) Aufrufen(Timer1Timer);
      }),
      dokument_(this),
      prozesse_([this](std::function<void()> f) { Aufrufen([f](Programm&) { f(); }); }) {
    Ports ports;
    ports.meldungen = &meldungen_;
    ports.dateiwahl = &dateiwahl_;
    ports.drucker = &drucker_;
    ports.zeitgeber = &zeitgeber_;
    ports.fortschritt = &fortschritt_;
    ports.zwischenablage = &zwischenablage_;
    ports.formulare = this;
    ports.bau = &bau_;
    ports.model = &model_;
    ports.lageplan = &lageplan_;
    ports.bildausgabe = &bildausgabe_;
    ports.dokument = &dokument_;
    ports.prozesse = &prozesse_;
    P_ = NeuesProgramm(ports);
    // Numbers in the dialog fields and grids use the user's decimal
    // separator (German settings show 22,500); a separator that is no
    // single plain character keeps the core's comma.
    if (const QString trenner = QLocale().decimalPoint(); trenner.size() == 1 && trenner[0].unicode() < 128)
        P_->Region.Dezimaltrenner = static_cast<char>(trenner[0].unicode());
    fortschritt_.Verbinden(P_.get(), [this]() -> QProgressBar* {
        return ansicht_ ? qobject_cast<QProgressBar*>(ansicht_->Widget(Elementname::ProgressBar1)) : nullptr;
    });

    menuBar()->setNativeMenuBar(false);
    zuletzt_ = std::make_unique<ZuletztListe>(*P_, [this](const std::string& pfad) {
        Aufrufen([pfad](Programm& P) { ZuletztOeffnen(P, pfad); });
    });
    MenueAufbauen();
    new DateiAblage(this, [this](const std::string& pfad) {
        Aufrufen([pfad](Programm& P) { DateiAbgelegt(P, pfad); });
    });

    // The window keeps its design layout; a screen too small for it scrolls.
    flaeche_ = new QWidget;
    flaeche_->setFixedSize(P_->Form1.Breite, P_->Form1.Hoehe);
    rolle_ = new QScrollArea(this);
    rolle_->setFrameShape(QFrame::NoFrame);
    rolle_->setWidget(flaeche_);
    setCentralWidget(rolle_);

    P_->Form1.Offen = true;
    ansicht_ = std::make_unique<FormularAnsicht>(P_->Form1, flaeche_, Anschluss(this));
    ansichten_.push_back(ansicht_.get());
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) {
        for (FormularAnsicht* a : ansichten_) a->FokusGewechselt(jetzt);
    });

    QSize groesse(P_->Form1.Breite, P_->Form1.Hoehe + menuBar()->sizeHint().height());
    if (const QScreen* s = screen()) groesse = groesse.boundedTo(s->availableGeometry().size() - QSize(16, 48));
    resize(groesse);

    qApp->installEventFilter(this);
    // The pictures at the screen's resolution from the first drawing on.
    PixelfaktorSetzen();
    // The set-up of the first activation, done before the window shows so
    // that it has happened also where no window is ever activated.
    Aufrufen(FormActivate);
}

Hauptfenster::~Hauptfenster() {
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
    zeitgeber_.Ein(false);
    prozesse_.Abbrechen();
    wiederherstellung_.reset();
    ansichten_.clear();
    // The widgets go while the state they show still exists.
    delete takeCentralWidget();
    ansicht_.reset();
}

FormularAnsicht::Anschluss Hauptfenster::Anschluss(QWidget* fenster) {
    FormularAnsicht::Anschluss a;
    a.aufrufen = [this](const Handler& h) { Aufrufen(h); };
    a.leinwand = [this](const std::string& bild) { return LeinwandVon(bild); };
    a.maus = [this](const std::string& bild, bool runter, Maustaste t, Umschalt u, int x, int y) {
        Maus(bild, runter, t, u, x, y);
    };
    a.pixelfaktor = [this] { PixelfaktorAnpassen(); };
    a.fenster = fenster;
    return a;
}

QtLeinwand* Hauptfenster::LeinwandVon(const std::string& bild) {
    if (bild == Elementname::Bau) return &bau_;
    if (bild == "Model") return &model_;
    if (bild == Elementname::Lageplan) return &lageplan_;
    return nullptr;
}

void Hauptfenster::Maus(const std::string& bild, bool runter, Maustaste t, Umschalt u, int x, int y) {
    using MausHandler = void (*)(Programm&, Maustaste, Umschalt, int, int);
    MausHandler h = nullptr;
    if (bild == Elementname::Bau) h = runter ? BauMouseDown : BauMouseUp;
    if (bild == "Model") h = runter ? ModelMouseDown : ModelMouseUp;
    if (bild == Elementname::Lageplan) h = runter ? LageplanMouseDown : LageplanMouseUp;
    if (h) Aufrufen([h, t, u, x, y](Programm& P) { h(P, t, u, x, y); });
}

bool Hauptfenster::PixelfaktorSetzen() {
    const double faktor = std::max(devicePixelRatioF(), 1.0);
    bool anders = false;
    for (QtLeinwand* l : {&bau_, &model_, &lageplan_}) {
        anders = anders || l->Pixelfaktor() != faktor;
        l->Pixelfaktor(faktor);
    }
    return anders;
}

void Hauptfenster::PixelfaktorAnpassen() {
    // A handler waiting in a message box must find its pictures as it left
    // them; the new ratio comes when it is done.
    if (tiefe_ > 0) {
        faktorNachholen_ = true;
        return;
    }
    if (PixelfaktorSetzen()) Aufrufen(BilderNeuZeichnen);
}

void Hauptfenster::DateiOeffnen(const QString& pfad) {
    const QFileInfo datei(pfad);
    QDir::setCurrent(datei.absolutePath());
    const std::string name = QFile::encodeName(datei.absoluteFilePath()).toStdString();
    Aufrufen([name](Programm& P) { BauwerkOeffnen(P, name); });
}

void Hauptfenster::Aufrufen(const Handler& h) {
    if (!h) return;
    ++tiefe_;
    try {
        h(*P_);
    } catch (const std::exception& fehler) {
        // An exception must not cross Qt's event loop; the user sees it and
        // the program goes on with the state as the handler left it.
        meldungen_.Fehler(fehler.what());
    }
    --tiefe_;
    Abgleichen();
    if (tiefe_ == 0 && aktivierungNachholen_) {
        aktivierungNachholen_ = false;
        Aufrufen(FormActivate);
    }
    if (tiefe_ == 0 && faktorNachholen_) {
        faktorNachholen_ = false;
        PixelfaktorAnpassen();
    }
    if (tiefe_ == 0 && wiederherstellung_) wiederherstellung_->NachEreignis();
}

bool Hauptfenster::WiederherstellungStarten() {
    wiederherstellung_ = std::make_unique<Wiederherstellung>(*this);
    return wiederherstellung_->Starten();
}

void Hauptfenster::Abgleichen() {
    P_->Form1.Caption = Fenstertitel(*P_);
    // By index: a dialog may open or close while the windows are synced.
    for (size_t k = 0; k < ansichten_.size(); ++k) ansichten_[k]->Abgleichen();
    MenueAbgleichen();
    if (zuletzt_) zuletzt_->Abgleichen();
    if (tiefe_ == 0 && P_->SchliessenAngefordert) {
        P_->SchliessenAngefordert = false;
        close();
    }
}

void Hauptfenster::MenueAufbauen() {
    std::vector<std::pair<std::string, QMenu*>> menues;
    for (size_t i = 0; i < P_->Menue.size(); ++i) {
        const Menueintrag& m = P_->Menue[i];
        auto it = std::find_if(menues.begin(), menues.end(), [&](const auto& p) { return p.first == m.Menue; });
        if (it == menues.end()) {
            it = menues.insert(menues.end(), {m.Menue, menuBar()->addMenu(Q(m.Menue))});
            it->second->setToolTipsVisible(true);
        }
        QMenu* ziel = it->second;
        if (!m.Untermenue.empty()) {
            // A submenu stands where its first item comes in the table.
            const std::string schluessel = m.Menue + "\n" + m.Untermenue;
            auto u = std::find_if(menues.begin(), menues.end(), [&](const auto& p) { return p.first == schluessel; });
            if (u == menues.end()) u = menues.insert(menues.end(), {schluessel, ziel->addMenu(Q(m.Untermenue))});
            ziel = u->second;
        }
        QAction* a = nullptr;
        if (m.Id == Befehl::ZuletztGeoeffnet) {
            QMenu* liste = ziel->addMenu(Q(m.Punkt));
            liste->setToolTipsVisible(true);
            zuletzt_->Einhaengen(liste);
            a = liste->menuAction();
        } else {
            a = ziel->addAction(Q(m.Punkt));
        }
        a->setObjectName(Q(m.HandlerName));
        if (!m.Kurzbefehl.empty()) a->setShortcut(QKeySequence(Q(m.Kurzbefehl), QKeySequence::PortableText));
        if (!m.Tipp.empty()) a->setToolTip(Q(m.Tipp));
        connect(a, &QAction::triggered, this, [this, i] {
            // A copy: the table must not move under the running handler.
            if (i < P_->Menue.size()) Aufrufen(Handler(P_->Menue[i].Aktion));
        });
        menuepunkte_.push_back(a);
    }
    MenueAbgleichen();
}

void Hauptfenster::MenueAbgleichen() {
    for (size_t i = 0; i < menuepunkte_.size() && i < P_->Menue.size(); ++i)
        menuepunkte_[i]->setEnabled(P_->Menue[i].Aktiv);
}

QAction* Hauptfenster::Menuepunkt(const std::string& menue, const std::string& punkt) const {
    for (size_t i = 0; i < menuepunkte_.size() && i < P_->Menue.size(); ++i)
        if (P_->Menue[i].Menue == menue && P_->Menue[i].Punkt == punkt) return menuepunkte_[i];
    return nullptr;
}

void Hauptfenster::ModalZeigen(const std::string& formularName) {
    Formular* f = nullptr;
    if (formularName == "Form2") f = &P_->Form2;
    if (formularName == "Form3") f = &P_->Form3;
    if (formularName == "Form4") f = &P_->Form4;
    if (!f) return;

    QDialog d(this);
    if (f->Breite > 0 && f->Hoehe > 0) d.setFixedSize(f->Breite, f->Hoehe);
    FormularAnsicht::Anschluss a = Anschluss(&d);
    a.geschlossen = [&d] { d.done(QDialog::Accepted); };
    FormularAnsicht ansicht(*f, &d, a);
    f->Offen = true;
    ansichten_.push_back(&ansicht);
    ansicht.Abgleichen();
    Aufrufen(Handler(f->BeiAktivierung));
    // The core may have closed it already while it was being activated.
    if (f->Offen) d.exec();
    f->Offen = false;
    ansichten_.erase(std::remove(ansichten_.begin(), ansichten_.end(), &ansicht), ansichten_.end());
}

void Hauptfenster::FotoZeigen(const std::string& png) {
    if (!foto_) foto_ = new FotoFenster(this, [this] { Aufrufen(FotoSpeichernClick); });
    foto_->Zeigen(png, "Foto \u2013 " + Q(P_->Titel));
}

int Hauptfenster::Zellbreite(const std::string& text) {
    if (text.empty()) return 0;
    // A grid cell's text rectangle is its column less the grid line and
    // the style's text margin on either side.
    // Measured unrounded: a text a fraction of a pixel too wide is elided.
    const QFontMetricsF fm(QApplication::font("QTableWidget"));
    const int rand = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    return static_cast<int>(std::ceil(fm.horizontalAdvance(Q(text)))) + 2 * rand + 1;
}

int Hauptfenster::Textbreite(const std::string& text, bool fett) {
    QFont f = QApplication::font("QGroupBox");
    f.setBold(fett);
    return static_cast<int>(std::ceil(QFontMetricsF(f).horizontalAdvance(Q(text))));
}

bool Hauptfenster::event(QEvent* e) {
    // Closing a message box activates the window again in the middle of the
    // handler that showed it; that activation waits until the handler is done.
    if (e->type() == QEvent::WindowActivate) {
        if (tiefe_ > 0)
            aktivierungNachholen_ = true;
        else
            Aufrufen(FormActivate);
    }
    return QMainWindow::event(e);
}

void Hauptfenster::closeEvent(QCloseEvent* e) {
    bool darf = false;
    Aufrufen([&darf](Programm& P) { darf = FormClose(P); });
    if (darf) {
        zeitgeber_.Ein(false);
        e->accept();
    } else {
        e->ignore();
    }
}

bool Hauptfenster::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) return Taste(o, e);
    if (e->type() == QEvent::Wheel) return Rad(o, e);
    return false;
}

bool Hauptfenster::Taste(QObject* o, QEvent* e) {
    // The window sees the keys of all its controls first, once per key: the
    // event is taken where Qt delivers it first, at the focused widget.
    if (!o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    QWidget* fokus = QApplication::focusWidget();
    if (w->window() != this || w != (fokus ? fokus : this)) return false;
    if (TippenInsFeld(fokus)) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    const std::optional<int> taste = Kerntaste(k->key());
    if (!taste) return false;
    const Umschalt u = UmschaltVon(k->modifiers());
    Aufrufen([code = *taste, u](Programm& P) { FormKeyDown(P, code, u); });
    return true;
}

bool Hauptfenster::Rad(QObject* o, QEvent* e) {
    if (!o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (w->window() != this) return false;
    // The scroll bars of the window's own scroll area (there only for small
    // screens) still scroll; everywhere else the wheel belongs to the views.
    if (w == rolle_->horizontalScrollBar() || w == rolle_->verticalScrollBar()) return false;
    const auto* r = static_cast<QWheelEvent*>(e);
    // Some platforms turn the wheel with Alt held into a horizontal one.
    radRest_ += r->angleDelta().y() != 0 ? r->angleDelta().y() : r->angleDelta().x();
    const Umschalt u = UmschaltVon(r->modifiers());
    while (std::abs(radRest_) >= RadSchritt) {
        const int delta = radRest_ > 0 ? RadSchritt : -RadSchritt;
        radRest_ -= delta;
        Aufrufen([delta, u](Programm& P) { FormMouseWheel(P, delta, u); });
    }
    return true;
}

}  // namespace q3d::app
