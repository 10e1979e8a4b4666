#pragma once

#include <QStringList>

class QIODevice;

// `quorvin --convert --to=ENC [--from=ENC] [--fix=CATEGORY[,…]]
// [--line-ends=crlf|lf|keep] [--bom|--no-bom] [--verbose] --out=DIR FILE|FOLDER…`
// with the arguments after "--convert": converts each file into the
// folder `--out` (made when missing), a named file under its own name, a
// folder's files under their paths within it (fileConversion), side by
// side on `threads` threads (0: as many as the machine has cores). A
// source inside the output folder is refused, the output folder is left
// out of a folder converted, and two files that would be written to one
// place are refused, so no source file is ever written over. Writes to
// `out`, in the order of the files:
//
//   FILE:LINE:COLUMN: U+XXXX<TAB>CHARACTER<TAB>CATEGORIES   what kept a file from being written
//   # file<TAB>FILE<TAB>ENCODING<TAB>converted<TAB>OUTPUT   a file written
//   # file<TAB>FILE<TAB>ENCODING<TAB>refused<TAB>COUNT      a file not written for its characters
//   # converted<TAB>N, # refused<TAB>N, # skipped<TAB>N, # failed<TAB>N   at the end
//
// and what went wrong to `err` (with --verbose also each file done and
// each file skipped). Returns 0 when every file was converted, 1 when
// some were refused for their characters, 2 when a file could not be
// read or written, the arguments make no sense or the report could not
// be written.
int runConvert(const QStringList& arguments, QIODevice& out, QIODevice& err, int threads = 0);
