#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// One meaningful line of a sound source: its words, with comments (# ...) removed.
struct SourceLine {
    int number = 0;
    std::vector<std::string> words;
};

// A mistake in a source file, reported with the file name and line so a person can fix it.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SourceText {
public:
    static SourceText read(const std::string& path);

    const std::vector<SourceLine>& lines() const { return content; }
    [[noreturn]] void fail(const SourceLine& line, const std::string& message) const;

    // Argument i (after the keyword) of a line, as a number; fails with the line's position.
    double number(const SourceLine& line, std::size_t i) const;
    void expectArguments(const SourceLine& line, std::size_t least, std::size_t most) const;

private:
    std::string path;
    std::vector<SourceLine> content;
};
