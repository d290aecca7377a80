// What a tooltip shows the player: Qt takes text that may be rich text as markup and shows
// the document's text, anything else exactly as it is.
#pragma once

#include <QString>
#include <QTextDocument>

namespace zt {

inline QString ShownText(const QString& tip) {
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument doc;
    doc.setHtml(tip);
    return doc.toPlainText();
}

}  // namespace zt
