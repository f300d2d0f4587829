// Whole files, read and written. A failure raises an error that names the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace eggshelf {

using FilePath = std::filesystem::path;

std::string ReadFile(const FilePath& path);
/// Only so many bytes from a place in the file.
std::string ReadFile(const FilePath& path, size_t offset, size_t size);
/// Writes under a temporary name and renames, so that a kill or a full disk leaves the earlier
/// file whole. Makes the folder if need be.
void WriteFile(const FilePath& path, std::string_view bytes);
/// Whether the file is the temporary of a `WriteFile` that a kill cut short.
bool IsUnfinishedWrite(const FilePath& path);
/// The folder that holds the running program.
FilePath ProgramFolder();

}  // namespace eggshelf
