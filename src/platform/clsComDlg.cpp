/*
 * Maps the property-style clsComDlg onto Platform::runFileDialog: setAction turns the stored
 * title, filter string, OFN bits and path into a FileDialogRequest, runs the dialog and writes the
 * chosen path and type back into the properties. QtNameFilters converts the pipe-separated filter
 * string into Qt's name filters.
 */
#include "platform/clsComDlg.h"

#include "system/modComDlg.h"
#include "system/modStdLib.h"

namespace {

QString qtPatterns(const QString& windowsPatterns)
{
    QStringList patterns;
    for (const QString& part : windowsPatterns.split(u';', Qt::SkipEmptyParts)) {
        const QString pattern = part.trimmed();
        if (!pattern.isEmpty())
            patterns.append(pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    }
    return patterns.join(u' ');
}

} // namespace

QStringList QtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Parts are taken two at a time, and a trailing name without a pattern is dropped, so
    // "A|*.a|B" gives only "A (*.a)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters.append(parts.at(i) + QStringLiteral(" (") + qtPatterns(parts.at(i + 1)) + u')');
    return filters;
}

clsComDlg::clsComDlg(Platform& platform)
    : m_platform(platform)
{
}

FileDialogRequest clsComDlg::request(FileDialogRequest::Mode mode) const
{
    FileDialogRequest request;
    request.mode = mode;
    request.title = m_dialogTitle;
    request.filters = QtNameFilters(m_filter);
    request.filterIndex = m_filterIndex;
    request.initialFolder = modStdLib::PathDirectory(m_fileName);
    request.initialName = modStdLib::PathFileName(m_fileName);
    request.fileMustExist = (m_flags & modComDlg::OFN_FILEMUSTEXIST) != 0;
    request.pathMustExist =
        (m_flags & (modComDlg::OFN_PATHMUSTEXIST | modComDlg::OFN_FILEMUSTEXIST)) != 0;
    return request;
}

void clsComDlg::setAction(std::int16_t new_Action)
{
    FileDialogRequest::Mode mode;
    if (new_Action == ActionOpen)
        mode = FileDialogRequest::Mode::Open;
    else if (new_Action == ActionSave)
        mode = FileDialogRequest::Mode::Save;
    else
        return;
    const FileDialogAnswer answer = m_platform.runFileDialog(m_owner, request(mode));
    m_fileName = answer.path;
    // After a cancel the path is emptied, but the filter index keeps its earlier value.
    if (!answer.path.isEmpty())
        m_filterIndex = answer.filterIndex;
}
