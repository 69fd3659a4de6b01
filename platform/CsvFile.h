#pragma once
// Comma-separated files as spreadsheet programs read them: fields joined with ",", CR LF after
// every line, each line flushed as it is written. A field holding a comma, a double quote, CR or
// LF is put in double quotes with its quotes doubled; every other field is written byte for byte.

#include "CString.h"

#include <fstream>
#include <initializer_list>
#include <vector>

// The field as a line holds it.
CString CsvField(const CString& field);

class CCsvFile {
public:
    // Creates the file or empties the one there; false when it cannot be written.
    bool Open(const CString& path);
    void Close();
    bool IsOpen() const { return m_out.is_open(); }
    // False once the file could not be opened or a line could not be written.
    bool Good() const { return m_out.is_open() && m_out.good(); }

    // Writes the fields as one line; false when the line did not reach the file.
    bool WriteLine(const std::vector<CString>& fields);
    bool WriteLine(std::initializer_list<CString> fields) { return WriteLine(std::vector<CString>(fields)); }

private:
    std::ofstream m_out;
};
