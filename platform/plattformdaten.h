// The text files the platform library compiles in: the files below
// data/platform (the labels of text encodings), embedded at build time as
// Windows-1252 lines.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace plattformdaten {

// The lines of the embedded file with the path `name` below data/ (for example
// "platform/kodierungsetiketten.csv"), without the file's leading "#" comment
// lines; empty when there is no such file.
std::span<const std::string_view> EingebetteteDatei(std::string_view name);

// The paths of all embedded files of the platform library, sorted.
std::vector<std::string_view> EingebetteteDateien();

}  // namespace plattformdaten
