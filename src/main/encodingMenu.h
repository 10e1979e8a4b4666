#pragma once

#include "document/textEncoding.h"

#include <QList>

#include <utility>

class QAction;
class QMenu;

// The File menu's two encoding entries: reopening the document in a chosen
// encoding, and the encoding the next save writes.
struct EncodingMenu {
    using Encoding = textEncoding::Encoding;

    QMenu* mnuFileReopen = nullptr;   // "文字コードを指定して開き直す(&R)"
    QMenu* mnuFileEncoding = nullptr; // "保存する文字コード(&E)"
    // Each entry with the encoding it stands for.
    QList<std::pair<QAction*, Encoding>> reopen;
    QList<std::pair<QAction*, Encoding>> save;

    // Marks the reopen entry of the encoding the document's bytes are in
    // (UTF-8 with or without its mark alike) and the save entry of the
    // encoding the next save writes (none for UTF-16), and enables
    // reopening when the document has a file.
    void show(Encoding bytesEncoding, Encoding saveEncoding, bool hasFile) const;
};

// Builds both entries into the File menu, after a separator of their own,
// before the entry given.
EncodingMenu BuildEncodingMenu(QMenu* fileMenu, QAction* before);
