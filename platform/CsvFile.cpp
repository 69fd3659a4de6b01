/*
 * Assembles each line in memory, then writes and flushes it at once, so that WriteLine's result
 * covers this very line.
 */
#include "CsvFile.h"

CString CsvField(const CString& field)
{
    if (field.FindOneOf(",\"\r\n") < 0) return field;
    CString quoted = field;
    // A field a"b becomes "a""b": the inner quotes are doubled before the outer ones go on.
    quoted.Replace("\"", "\"\"");
    return "\"" + quoted + "\"";
}

bool CCsvFile::Open(const CString& path)
{
    Close();
    m_out.clear();
    m_out.open(path.str(), std::ios::binary | std::ios::trunc);
    return Good();
}

void CCsvFile::Close()
{
    if (m_out.is_open()) m_out.close();
}

bool CCsvFile::WriteLine(const std::vector<CString>& fields)
{
    if (!Good()) return false;
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += CsvField(fields[i]).str();
    }
    line += "\r\n";
    m_out << line;
    m_out.flush();
    return m_out.good();
}
