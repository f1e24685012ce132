#include "app/ablage_qt.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <optional>

#include "fenster/ablage.h"

namespace q3d::app {

namespace {

// The one file of the drag that the program takes: a single local file of
// one of its two kinds.
std::optional<std::string> Genommen(const QMimeData* daten) {
    if (!daten || !daten->hasUrls() || daten->urls().size() != 1) return std::nullopt;
    const QUrl url = daten->urls().constFirst();
    if (!url.isLocalFile()) return std::nullopt;
    const std::string pfad = QFile::encodeName(url.toLocalFile()).toStdString();
    if (AblageartVon(pfad) == Ablageart::Keine) return std::nullopt;
    return pfad;
}

}  // namespace

DateiAblage::DateiAblage(QWidget* fenster, std::function<void(const std::string&)> abgelegt)
    : QObject(fenster), abgelegt_(std::move(abgelegt)) {
    fenster->setAcceptDrops(true);
    fenster->installEventFilter(this);
}

bool DateiAblage::eventFilter(QObject*, QEvent* e) {
    switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* d = static_cast<QDragMoveEvent*>(e);
            if (Genommen(d->mimeData())) d->acceptProposedAction();
            else d->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(e);
            const auto pfad = Genommen(d->mimeData());
            if (!pfad) {
                d->ignore();
                return true;
            }
            d->acceptProposedAction();
            // After the drop has ended: the question that opening may ask
            // must not keep the program the file came from waiting.
            QMetaObject::invokeMethod(
                this, [this, p = *pfad] { abgelegt_(p); }, Qt::QueuedConnection);
            return true;
        }
        default: return false;
    }
}

}  // namespace q3d::app
