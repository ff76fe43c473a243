/*
 * Keeps a date as one day number in the Gregorian calendar, where 1 is January 1 of year 1 and 0
 * is the empty date. The constructor turns year, month and day into that number, and the getters
 * work back from it, the year first, because the month lengths depend on it. GetCurrentDate reads
 * the local clock unless OverrideCurrentDate has set another date.
 */
#include "date.h"

#include <windows.h>

namespace {

bool overridden = false;
CDate overrideDate;

bool IsLeap(long nYear) {
    return (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
}

int DaysInMonth(long nYear, int nMonth) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return nMonth == 2 && IsLeap(nYear) ? 29 : days[nMonth - 1];
}

long DaysBeforeYear(long nYear) {
    long y = nYear - 1;
    // Adds one leap day per fourth year, less the centuries, plus every fourth century. For 2001,
    // y is 2000 and the sum 730000 + 500 - 20 + 5 = 730485.
    return y * 365 + y / 4 - y / 100 + y / 400;
}

}  // namespace

CDate::CDate() : m_nDays(0) {
}

CDate::CDate(int nYear, int nMonth, int nMonthDay) : m_nDays(0) {
    // The month is tested before DaysInMonth uses it as an index. An impossible date stays empty.
    if (nYear < 1 || nMonth < 1 || nMonth > 12 || nMonthDay < 1 || nMonthDay > DaysInMonth(nYear, nMonth))
        return;
    long nDays = DaysBeforeYear(nYear);
    for (int m = 1; m < nMonth; m++)
        nDays += DaysInMonth(nYear, m);
    m_nDays = nDays + nMonthDay;
}

CDate CDate::GetCurrentDate() {
    if (overridden)
        return overrideDate;
    SYSTEMTIME st;
    ::GetLocalTime(&st);
    return CDate(st.wYear, st.wMonth, st.wDay);
}

// A null pointer brings the clock back.
void CDate::OverrideCurrentDate(const CDate* pDate) {
    overridden = pDate != nullptr;
    if (pDate)
        overrideDate = *pDate;
}

bool CDate::IsEmpty() const {
    return m_nDays == 0;
}

int CDate::GetYear() const {
    if (m_nDays == 0)
        return 0;
    // No year exceeds 366 days, so the estimate is never too late and the loop only counts up: day
    // 730486 starts at 1996 and ends at 2001.
    long nYear = m_nDays / 366 + 1;
    while (DaysBeforeYear(nYear + 1) < m_nDays)
        nYear++;
    return static_cast<int>(nYear);
}

namespace {

// Splits a day of nYear (1 = January 1) into its month and the day of that month.
void SplitDayOfYear(long nYear, long nDay, int& nMonth, long& nMonthDay) {
    nMonth = 1;
    // Day 60 leaves 29 after January, which is February 29 in 2000 but March 1 in 2001.
    while (nDay > DaysInMonth(nYear, nMonth))
        nDay -= DaysInMonth(nYear, nMonth++);
    nMonthDay = nDay;
}

}  // namespace

int CDate::GetMonth() const {
    if (m_nDays == 0)
        return 0;
    long nYear = GetYear();
    int nMonth;
    long nMonthDay;
    SplitDayOfYear(nYear, m_nDays - DaysBeforeYear(nYear), nMonth, nMonthDay);
    return nMonth;
}

int CDate::GetMonthDay() const {
    if (m_nDays == 0)
        return 0;
    long nYear = GetYear();
    int nMonth;
    long nMonthDay;
    SplitDayOfYear(nYear, m_nDays - DaysBeforeYear(nYear), nMonth, nMonthDay);
    return static_cast<int>(nMonthDay);
}
