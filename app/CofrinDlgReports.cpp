// Tools > Recurring expenses, the Reports items and Tools > Make next year.

#include "app/CofrinDlg.h"

#include "core/RuntimeError.h"
#include "reports/NextyearDlg.h"

// Opens the report window and the dialog for the next year, both modal. The report handlers differ
// only in the kind they pass and in the name given to the error notice. The kind must be set
// before DoModal, because m_reportDlg is one object used for all reports and still holds the
// previous kind.
void CCofrinDlg::OpenReport(int kind, const char* handler)
{
    try {
        m_reportDlg.m_nReportType = kind;
        m_reportDlg.DoModal();
    } catch (...) {
        ReportRuntimeError(handler);
    }
}

void CCofrinDlg::OnToolsRecurringexpenses() { OpenReport(CRecurringDlg::kRecurringReport, "OnToolsRecurringexpenses"); }

void CCofrinDlg::OnReportsYeartodatetotals() { OpenReport(CRecurringDlg::kYearEndReport, "OnReportsYeartodatetotals"); }

void CCofrinDlg::OnReportsMonthlytotals() { OpenReport(CRecurringDlg::kMonthlyExpenseReport, "OnReportsMonthlytotals"); }

void CCofrinDlg::OnReportsMonthlyreceivable()
{
    OpenReport(CRecurringDlg::kMonthlyReceivableReport, "OnReportsMonthlyreceivable");
}

void CCofrinDlg::OnReportsReceivableyeartodatetotals()
{
    OpenReport(CRecurringDlg::kReceivableYearReport, "OnReportsReceivableyeartodatetotals");
}

void CCofrinDlg::OnToolsMakenextyear()
{
    try {
        // Made inside the try block, so an error while it is constructed is reported too.
        CNextyearDlg dialog;
        dialog.DoModal();
    } catch (...) {
        ReportRuntimeError("OnToolsMakenextyear");
    }
}
