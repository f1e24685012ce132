// "Info" → "Handbuch": the German manual, built into the program, in a
// window of its own with a search field; its pictures are drawn by the
// program's own building view, preview and layer plan when it opens.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <map>

class QLineEdit;
class QTextBrowser;
class QLabel;

namespace q3d::app {

// The manual's text (Markdown) as built into the program.
QString HandbuchText();

class HandbuchFenster final : public QWidget {
public:
    explicit HandbuchFenster(QWidget* eltern);

    QTextBrowser* Text() const { return text_; }
    QLineEdit* Suchfeld() const { return suche_; }
    // Finds the next place of the search text (from the top again at the
    // end); false when the manual does not hold it.
    bool Suchen(bool rueckwaerts = false);
    // The pictures by name ("bauansicht", "vorschau", "lageplan").
    const std::map<QString, QImage>& Bilder() const { return bilder_; }

private:
    // The place found at the top of the text, so what follows it shows.
    void StelleObenZeigen();
    QTextBrowser* text_;
    QLineEdit* suche_;
    QLabel* hinweis_;
    std::map<QString, QImage> bilder_;
};

}  // namespace q3d::app
