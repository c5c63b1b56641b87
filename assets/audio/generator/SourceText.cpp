/*
 * Loads a source file as numbered lines of words, and gives the parsers error helpers that throw
 * SourceError tagged with the file and line.
 */
#include "SourceText.h"

#include <cctype>
#include <fstream>
#include <sstream>

SourceText SourceText::read(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw SourceError(path + ": cannot open");
    SourceText text;
    text.path = path;
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // number counts file lines from 1, including blank and comment lines that are dropped, so
        // errors point at the real line.
        ++number;
        // A comment starts with a # that begins a word, so the sharp in F#5 is kept.
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(raw[i - 1])))) {
                raw.erase(i);
                break;
            }
        }
        std::istringstream words(raw);
        SourceLine line;
        line.number = number;
        for (std::string word; words >> word;)
            line.words.push_back(word);
        // Only lines with words are kept, so every stored line has a keyword in words[0].
        if (!line.words.empty())
            text.content.push_back(line);
    }
    return text;
}

void SourceText::fail(const SourceLine& line, const std::string& message) const
{
    throw SourceError(path + ":" + std::to_string(line.number) + ": " + message);
}

double SourceText::number(const SourceLine& line, std::size_t i) const
{
    // Argument i is word i + 1, the one after the keyword.
    if (i + 1 >= line.words.size())
        fail(line, "'" + line.words[0] + "' needs more numbers");
    const std::string& word = line.words[i + 1];
    try {
        std::size_t used = 0;
        const double value = std::stod(word, &used);
        // The whole word must be read, so '3x' fails. Exceptions from stod for bad or out-of-range
        // text fall through to the same failure.
        if (used == word.size())
            return value;
    } catch (const std::exception&) {
    }
    fail(line, "'" + word + "' is not a number");
}

void SourceText::expectArguments(const SourceLine& line, std::size_t least, std::size_t most) const
{
    // count leaves out the keyword; a failure reads like "'vibrato' takes 2 to 3 values".
    const std::size_t count = line.words.size() - 1;
    if (count < least || count > most)
        fail(line, "'" + line.words[0] + "' takes " + std::to_string(least)
                + (most == least ? "" : " to " + std::to_string(most)) + " values");
}
