#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A file's whole contents, read a buffer at a time (empty when it cannot be read).
std::string FileText(const std::filesystem::path& path);
std::vector<char> FileBytes(const std::filesystem::path& path);
