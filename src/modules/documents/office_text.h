#pragma once
// The text of word-processor packages without a word processor: .docx (and .docm, .dotx, .dotm) and
// .odt (and .ott). Paragraphs end with CR, as the word processor gives them; the caller finishes the
// text (finishDocumentText). Only the body is read: headers, footers, notes, comments and deleted
// revisions are left out.

#include <QByteArray>
#include <QString>

#include "core/content/external_document.h"

namespace teclora {

// From the XML of word/document.xml or content.xml.
DocumentText wordprocessingXmlText(const QByteArray& xml);
DocumentText openDocumentXmlText(const QByteArray& xml);

// From the package file (UTF-8 path as a QString).
DocumentText readDocxPackage(const QString& path);
DocumentText readOdtPackage(const QString& path);

}  // namespace teclora
