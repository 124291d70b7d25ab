#pragma once

#include <QByteArray>

namespace qn {

class Paths;
class Runtime;

// These work on the bytes of a file that the table engine may refuse, and take no lock. Paths are stored ones.

/// The negative results of the repairs.
namespace repair {
inline constexpr int noFileChosen = -1;
inline constexpr int cannotOpen = -2; ///< from `UFIXDBF` and `UFIXFPT`: there is no such file
inline constexpr int refused = -5;    ///< the system refused to open, read or write it
inline constexpr int tooShort = -11;
inline constexpr int unknownType = -12;
inline constexpr int badLengths = -13; ///< of the header or of a row
} // namespace repair

/// Sets a table's row count from the file's length. 0 when it was right, the file's type byte when it was mended.
int UFIXDBF(const Paths& paths, const QString& file);

struct FixOptions {
    bool copyFirst = false; ///< to the extension .FIX; without that copy there is no repair, as if it did not open
    bool showSteps = false;
};
/// Mends a table's type byte and row count, and says how many of the two were wrong. Asks for the file when the
/// name is empty.
int FixTable(Runtime& runtime, const QString& file, FixOptions options = {});

/// Sets a memo file's next free block from the file's length, and past every memo that a row of its table points
/// to; 0 when that is done. Says how many rows lost their memos, which then read blank.
int UFIXFPT(Runtime& runtime, const QString& file);

/// Two bytes, the low one first.
QByteArray Dec2Word(int number);
int Word2Dec(const QByteArray& bytes);
/// The lowest `count` bytes, the most significant first.
QByteArray ToMSBLSB(std::uint64_t number, int count = 1);
std::uint64_t UnMSBLSB(const QByteArray& bytes);

} // namespace qn
