// Shows one window of the core (a q3d::Formular) with Qt widgets: one widget
// per element, chosen by its kind, named after it and placed where the data
// says. Abgleichen brings every widget in line with the data; the user's
// input goes back into the data and to the element's handlers. Nothing here
// knows a particular element, so new elements need no code in this layer.
#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "fenster/interaktion.h"
#include "programm/formular.h"

class QTableWidget;
class QWidget;

namespace q3d::app {

class QtLeinwand;

class FormularAnsicht final : public QObject {
public:
    struct Anschluss {
        // Runs a handler of the core and then brings every window in line.
        std::function<void(const Handler&)> aufrufen;
        // The canvas of an image element, by its name (nullptr: none).
        std::function<QtLeinwand*(const std::string&)> leinwand;
        // A mouse press (runter) or release on an image element.
        std::function<void(const std::string& bild, bool runter, Maustaste, Umschalt, int x, int y)> maus;
        // An image found its canvas at another pixel ratio than its screen.
        std::function<void()> pixelfaktor;
        // The window whose caption is the form's (nullptr: left alone).
        QWidget* fenster = nullptr;
        // Called by Abgleichen when the core has closed the form.
        std::function<void()> geschlossen;
    };

    FormularAnsicht(Formular& f, QWidget* flaeche, Anschluss a);
    ~FormularAnsicht() override;

    void Abgleichen();
    Formular& Daten() { return f_; }
    QWidget* Widget(const std::string& name) const;
    // The keyboard focus moved to w: the form records which element has it.
    void FokusGewechselt(QWidget* w);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Eintrag {
        std::string name;
        Elementart art;
        QWidget* widget;
        Element stand;  // the data as last shown, without handlers
        bool neu = true;
    };

    void Verwerfen();
    void Anlegen(size_t i);
    void Stapeln();
    void Anwenden(size_t i);
    void Elternteil(size_t i);
    void Schrift(size_t i);
    void Farben(size_t i);
    void GitterAnwenden(QTableWidget* t, const Gitterdaten& g, const Gitterdaten* alt);
    void GitterVerbinden(size_t i, QTableWidget* t);
    void Zellwahl(size_t i, int spalte, int zeile);
    void Rufen(size_t i, Handler Element::*handler);
    const Eintrag* EintragVon(const QWidget* w) const;

    Formular& f_;
    QWidget* flaeche_;
    Anschluss a_;
    std::vector<Eintrag> eintraege_;
    std::map<std::string, size_t> nachName_;
    std::unordered_map<const QWidget*, size_t> nachWidget_;
    std::string fokusStand_;
    std::string captionStand_;
    bool gleicht_ = false;  // while set, widget signals are no user input
};

}  // namespace q3d::app
