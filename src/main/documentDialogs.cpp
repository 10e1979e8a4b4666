/*
 * Sets up the shared clsComDlg for Open and Save As, giving it a title, the two file types, the
 * flags, the owner, the initial name and the initial type. The two commands differ in title, flags
 * and initial name.
 */
#include "main/documentDialogs.h"

#include "platform/clsComDlg.h"
#include "system/modComDlg.h"
#include "system/modStdLib.h"

namespace documentDialogs {
namespace {

using namespace modComDlg;

// Open requires the chosen file to exist. Save As only requires its folder to exist, so a new name
// can be typed.
constexpr std::int32_t OpenFlags =
    OFN_LONGNAMES | OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY; // 0x281004
constexpr std::int32_t SaveAsFlags =
    OFN_LONGNAMES | OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY; // 0x280804

QString textFileTypes()
{
    // The filter pairs a caption with a pattern, split by '|'. Type 1 is *.txt and type 2 is *.*,
    // which is the numbering InitialFilterIndex returns.
    return QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(txt)|*.txt|全てのﾌｧｲﾙ(*.*)|*.*");
}

QString untitledName()
{
    return QStringLiteral("無題");
}

void prepare(clsComDlg& dialog, QWidget* owner, const QString& title, std::int32_t flags,
             const QString& fileName, int filterIndex)
{
    // Every property is set on each use, so nothing left by the shared dialog's previous command
    // carries over.
    dialog.setDialogTitle(title);
    dialog.setFilter(textFileTypes());
    dialog.setFlags(flags);
    dialog.setOwnerhWnd(owner);
    dialog.setFileName(fileName);
    dialog.setFilterIndex(filterIndex);
}

} // namespace

bool HasTxtExtension(const QString& path)
{
    return path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
}

QString WithTxtExtension(const QString& path)
{
    return HasTxtExtension(path) ? path : path + QStringLiteral(".txt");
}

int InitialFilterIndex(const QString& documentPath)
{
    // Examples: "" gives 1, "a.TXT" gives 1, "a.csv" gives 2.
    return documentPath.isEmpty() || HasTxtExtension(documentPath) ? 1 : 2;
}

QString SaveAsInitialFileName(const QString& documentPath, const QString& lastSavedFile)
{
    if (!documentPath.isEmpty())
        return documentPath;
    // When PathDirectory gives no folder, as for an empty lastSavedFile, the name stands alone.
    const QString folder = modStdLib::PathDirectory(lastSavedFile);
    if (folder.isEmpty())
        return untitledName();
    return modStdLib::PathJoin(folder, untitledName());
}

void PrepareOpenDialog(clsComDlg& dialog, QWidget* owner, const QString& documentPath)
{
    prepare(dialog, owner, QStringLiteral("入力ﾌｧｲﾙの選択"), OpenFlags, documentPath,
            InitialFilterIndex(documentPath));
}

void PrepareSaveAsDialog(clsComDlg& dialog, QWidget* owner, const QString& documentPath,
                         const QString& lastSavedFile)
{
    prepare(dialog, owner, QStringLiteral("出力ﾌｧｲﾙの選択"), SaveAsFlags,
            SaveAsInitialFileName(documentPath, lastSavedFile), InitialFilterIndex(documentPath));
}

} // namespace documentDialogs
