#pragma once
// The binary truss file (.trm): a plain dump of the model tables, little-endian,
// no header. Length = 20 + 24*N + 89*M bytes for N nodes and M bars.
#include "model/model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zd {

// Why a file could not be read or written, as a Dutch sentence for the user.
using FileError = std::string;

// The reason for a failed system call (an errno value), in Dutch.
FileError systeemfout(int fout);

// Reads a whole truss from bytes into a fresh model. On success `out` is
// replaced; on failure it is left untouched and the reason is returned.
// Bytes after the scale are ignored. Gaps in the node table are closed and
// the supports renumbered with their nodes; a support left on a gap is
// removed, and `melding` (when given) receives the Dutch text that says so
// (empty when the file was read as it stands).
std::optional<FileError> leesbytes(const std::vector<std::uint8_t>& bytes, Model& out, std::string* melding = nullptr);

// Reads the file at `path` the same way. Only a regular file is read, and
// only as far as the largest truss file plus a little: a device, a pipe or an
// oversized file is refused without reading it to the end.
std::optional<FileError> leesfile(const std::string& path, Model& out, std::string* melding = nullptr);

// The file's bytes for the current model. Fails when a real does not fit the
// 6-byte format (or is not a number), or a bar's length in millimetres does
// not: such a file could not be read back.
std::optional<FileError> schrijfbytes(const Model& m, std::vector<std::uint8_t>& out);

// Writes the model to `path` through a temporary file beside it, so that the
// old file is replaced only by a complete new one. A symbolic link is saved
// through to the file it names; the old file's permissions are kept; a file
// the user may not write (no write bit, even for the superuser) is refused
// and left as it was.
std::optional<FileError> schrijffile(const std::string& path, const Model& m);

// Writes any bytes the same safe way (also used for part files).
std::optional<FileError> schrijfveilig(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace zd
