// The user in front of the message boxes: answers each modal box that opens
// by pressing the button with the scripted caption, and notes its text.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

namespace q3d::test {

class Antworten : public QObject {
public:
    Antworten() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Pruefen(); });
    }

    // The answer to the next box: a button caption ("Ja", "Nein", "OK").
    Antworten& Dann(const QString& knopf) {
        knoepfe_.push_back(knopf);
        timer_.start();
        return *this;
    }

    QStringList texte;  // every box answered, in order
    bool offen() const { return !knoepfe_.empty(); }

private:
    void Pruefen() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || knoepfe_.empty()) return;
        const QString knopf = knoepfe_.front();
        knoepfe_.pop_front();
        if (knoepfe_.empty()) timer_.stop();
        texte << box->text();
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == knopf) {
                b->click();
                return;
            }
        }
        // A box without the expected button: note it and get out of the way.
        texte << QStringLiteral("<kein Knopf %1>").arg(knopf);
        box->reject();
    }

    QTimer timer_;
    std::deque<QString> knoepfe_;
};

}  // namespace q3d::test
