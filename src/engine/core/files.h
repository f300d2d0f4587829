// Whole files, read and written. A failure raises an error that names the file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eggshelf {

using FilePath = std::filesystem::path;

std::string ReadFile(const FilePath& path);
/// Only so many bytes from a place in the file.
std::string ReadFile(const FilePath& path, size_t offset, size_t size);
/// Writes under a temporary name and renames, so that a kill or a full disk leaves the earlier
/// file whole. Makes the folder if need be.
void WriteFile(const FilePath& path, std::string_view bytes);
/// Writes a file where there is none, and never over one: nothing, with nothing written, when
/// `path` or its temporary is there already. The bytes go under the temporary name, which is then
/// linked to `path` and left on it as a second name, so that a start after a kill can tell a file
/// whose writer had yet to record it. Gives that name, for the writer to remove once it has.
std::optional<FilePath> WriteNewFile(const FilePath& path, std::string_view bytes);
/// Whether the file is the temporary of a `WriteFile` that a kill cut short, or of a
/// `WriteNewFile` whose writer it kept from removing it.
bool IsUnfinishedWrite(const FilePath& path);
/// The file that such a temporary was written for.
FilePath TargetOf(const FilePath& temporary);
/// What the folder holds, or nothing when it cannot be listed whole. A folder that is not there
/// holds nothing.
std::optional<std::vector<FilePath>> ListFolder(const FilePath& folder);
/// The folder that holds the running program.
FilePath ProgramFolder();

}  // namespace eggshelf
