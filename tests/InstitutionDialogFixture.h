#pragma once
// The main window on a year with two banks that both have an account "Chk" (BankA also has
// "Sav", without a check register) and one card, Visa; March is displayed.

#include "core/ChildText.h"
#include "core/XmlHelpers.h"
#include "tests/MainWindowFixture.h"

#include <QAbstractItemModel>

#include <string>
#include <vector>

class InstitutionDialogTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        InstallYear("2025", "cofrin2025.xml", COFRIN_FIXTURES "/banks-year.xml");
        seam.Answer(IDOK); // no Google Drive
    }

    fs::path YearFile() const { return DataFolder() / "cofrin2025.xml"; }

    IXMLDOMDocumentPtr SavedYear() const
    {
        IXMLDOMDocumentPtr year;
        return CreateAndLoadDom(year, YearFile().string().c_str());
    }

    static std::vector<std::string> ColumnKeys(const IXMLDOMDocumentPtr& year)
    {
        std::vector<std::string> keys;
        for (const IXMLDOMNodePtr& column : year->selectNodes(L"//cofrin/registercolumns/*"))
            keys.push_back(GetAttributeText(L"column", column).str());
        return keys;
    }

    static void ExpectConsecutivePositions(const IXMLDOMDocumentPtr& year)
    {
        const IXMLDOMNodeList columns = year->selectNodes(L"//cofrin/registercolumns/*");
        for (long n = 0; n < columns.length(); ++n)
            EXPECT_EQ(ChildText(columns.item(n), 3), DecimalText(static_cast<int>(n) + 1)) << "column " << n;
    }

    // The register's header as the list shows it.
    static std::vector<std::string> HeaderTitles(CCofrinDlg& window)
    {
        const QAbstractItemModel& model = static_cast<ListView*>(window.m_list.m_hWnd)->Model();
        std::vector<std::string> titles;
        for (int c = 0; c < model.columnCount(); ++c)
            titles.push_back(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
        return titles;
    }

    // The header the saved file asks for: the blank column, DAY, DATE, ITEM, then every title.
    std::vector<std::string> HeaderOfTheFile() const
    {
        std::vector<std::string> titles{"", "DAY", "DATE", "ITEM"};
        const IXMLDOMNodeList columns = SavedYear()->selectNodes(L"//cofrin/registercolumns/*");
        for (long n = 3; n < columns.length(); ++n) titles.push_back(ChildText(columns.item(n), 0).str());
        return titles;
    }
};
