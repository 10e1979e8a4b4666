#pragma once

#include <QString>

class QWidget;
class clsComDlg;

// How the File menu's commands set up the shared open/save dialog, and the
// naming rules of Save As.
namespace documentDialogs {

// True when the path ends in ".txt", letters in any case.
bool HasTxtExtension(const QString& path);

// The path with ".txt" appended unless it already ends so:
// memo -> memo.txt, A.TXT stays, a.csv -> a.csv.txt.
QString WithTxtExtension(const QString& path);

// The type shown first, for Open and Save As alike: "全てのﾌｧｲﾙ(*.*)" (2)
// for a document whose name ends otherwise than ".txt", else the text
// files (1), a new document included.
int InitialFilterIndex(const QString& documentPath);

// Save As's initial path: the document's own, or for a new document "無題"
// in the folder of the last file saved (lastSavedFile, the settings'
// FileName), or "無題" alone when there is none.
QString SaveAsInitialFileName(const QString& documentPath, const QString& lastSavedFile);

// Set every property of the dialog for the command; then run it with
// setAction(clsComDlg::ActionOpen / ActionSave).
void PrepareOpenDialog(clsComDlg& dialog, QWidget* owner, const QString& documentPath);
void PrepareSaveAsDialog(clsComDlg& dialog, QWidget* owner, const QString& documentPath,
                         const QString& lastSavedFile);

} // namespace documentDialogs
