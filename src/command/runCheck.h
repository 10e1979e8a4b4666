#pragma once

#include <QStringList>

class QIODevice;

// `quorvin --check [--target=…] [--encoding=…] [--verbose] FILE|FOLDER…`
// with the arguments after "--check": checks each file as checkCommand
// does, a folder's files side by side on `threads` threads (0: as many as
// the machine has cores), and writes the report to `out` in the order of
// the files, what went wrong to `err`, both in UTF-8:
//
//   FILE:LINE:COLUMN: U+XXXX<TAB>CHARACTER<TAB>CATEGORIES   each flagged character
//   # file<TAB>FILE<TAB>ENCODING<TAB>COUNT<TAB>CATEGORY=N,…  after each file checked
//   # CATEGORY<TAB>COUNT                                     at the end, over all files
//
// FILE is quoted as systemPath::quoted() quotes it. Returns the exit
// status: 0 nothing flagged, 1 something flagged, 2 a file could not be
// checked, the arguments make no sense or the report could not be written.
int runCheck(const QStringList& arguments, QIODevice& out, QIODevice& err, int threads = 0);
