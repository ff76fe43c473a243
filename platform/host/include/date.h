// type32.dll: the Configurator's date type.
#pragma once

#include "host_api.h"

class TYPE32_API CDate {
public:
    CDate();   // 0 (no date)
    CDate(int nYear, int nMonth, int nMonthDay);

    // Today, from the system clock (or the date set by OverrideCurrentDate).
    static CDate GetCurrentDate();
    // Tests fix "today" with this; NULL goes back to the clock.
    static void OverrideCurrentDate(const CDate* pDate);

    int GetYear() const;
    int GetMonth() const;      // 1..12
    int GetMonthDay() const;   // 1..31
    bool IsEmpty() const;

private:
    long m_nDays;   // days since 1 January of year 1; 0 for no date
};
