// Strings and collections: the operations the editor relies on, Windows-1251 letters
// included.
#include <afxwin.h>
#include <gtest/gtest.h>
#include <set>
#include <string>

// Positions count bytes, and in Windows-1251 each letter is one byte: "Процедура" takes 0 to 8,
// the blank 9, so "Тест" begins at 10 and the bracket is at 14.
TEST(CStringTest, EditingOperations) {
    CString s("  Процедура Тест()  ");
    s.TrimLeft();
    s.TrimRight();
    EXPECT_STREQ("Процедура Тест()", s);
    EXPECT_EQ(10, s.Find("Тест"));
    EXPECT_EQ(-1, s.Find("тест"));
    EXPECT_EQ(14, s.ReverseFind('('));
    EXPECT_STREQ("Тест", s.Mid(10, 4));
    EXPECT_STREQ("Процедура", s.Left(9));
    EXPECT_STREQ("()", s.Right(2));
    // A start beyond the end gives an empty string, and a count beyond the end, as in Left(1000),
    // gives the whole string.
    EXPECT_STREQ("", s.Mid(100));
    EXPECT_STREQ("Процедура Тест()", s.Left(1000));
    EXPECT_EQ(1, s.Remove('('));
    EXPECT_STREQ("Процедура Тест)", s);

    CString t("Если Цикл КонецЦикла");
    t.MakeUpper();
    EXPECT_STREQ("ЕСЛИ ЦИКЛ КОНЕЦЦИКЛА", t);
    t.MakeLower();
    EXPECT_STREQ("если цикл конеццикла", t);
    EXPECT_EQ(0, t.CompareNoCase("ЕСЛИ цикл КонецЦикла"));
    EXPECT_NE(0, t.Compare("ЕСЛИ цикл КонецЦикла"));

    CString r("a-b-c");
    // The search goes on after the inserted text, so a replacement that contains the pattern is
    // not matched again: two hits turn "a-b-c" into "a--b--c", which leaves four dashes to remove.
    EXPECT_EQ(2, r.Replace("-", "--"));
    EXPECT_STREQ("a--b--c", r);
    EXPECT_EQ(4, r.Remove('-'));
    EXPECT_STREQ("abc", r);
}

TEST(CStringTest, FormatAndBuffers) {
    CString s;
    // %05.1f rounds 3.14159 to 3.1 and pads it with zeros to five characters, 003.1.
    s.Format("%s %d %05.1f", "строка", -42, 3.14159);
    EXPECT_STREQ("строка -42 003.1", s);
    // A format result longer than any small internal buffer is kept whole.
    std::string longText(5000, 'x');
    s.Format("[%s]", longText.c_str());
    EXPECT_EQ(5002, s.GetLength());

    CString b;
    LPSTR p = b.GetBuffer(10);
    strcpy(p, "abc");
    // Without an argument the length is found from the terminating zero, which strcpy has written.
    b.ReleaseBuffer();
    EXPECT_EQ(3, b.GetLength());
    p = b.GetBuffer(100);
    memcpy(p, "0123456789", 10);
    // memcpy wrote no terminator, so the length must be given; 5 keeps the first half of the ten
    // characters.
    b.ReleaseBuffer(5);
    EXPECT_STREQ("01234", b);

    CString a("x");
    // The right side is the string's own buffer, which appending may have to replace; the length
    // goes from 1 to 2 and then to 4.
    a += a;
    a = a + a;
    EXPECT_STREQ("xxxx", a);
    a = a.Mid(1);   // assigning a part of itself
    EXPECT_STREQ("xxx", a);
    EXPECT_TRUE(CString() == "");
    EXPECT_TRUE(CString("b") > "a");
}

TEST(CPtrListTest, BlocksReuseAndPositions) {
    // Blocks of two elements, so five items need more than one block.
    CPtrList list(2);
    int items[5] = { 0, 1, 2, 3, 4 };
    for (int& item : items)
        list.AddTail(&item);
    ASSERT_EQ(5, list.GetCount());
    POSITION pos = list.Find(&items[2]);
    ASSERT_NE(nullptr, pos);
    list.RemoveAt(pos);
    // Taking out item 2 leaves 0 1 3 4; putting it back in front of the head gives 2 0 1 3 4.
    list.InsertBefore(list.GetHeadPosition(), &items[2]);
    std::string order;
    for (POSITION p = list.GetHeadPosition(); p != NULL;)
        order += std::to_string(*(int*)list.GetNext(p));
    EXPECT_EQ("20134", order);
    EXPECT_EQ(&items[4], list.RemoveTail());
    EXPECT_EQ(&items[2], list.RemoveHead());
    // With both ends removed the list is 0 1 3, and index 2 counts from zero.
    EXPECT_EQ(&items[3], list.GetAt(list.FindIndex(2)));
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    // The list can be filled again after RemoveAll; a single element is head and tail at once.
    list.AddHead(&items[0]);
    EXPECT_EQ(&items[0], list.GetTail());
}

TEST(CMapStringToPtrTest, LookupIterateRemove) {
    CMapStringToPtr map(10);
    int a = 1, b = 2;
    map.SetAt("CSplitterWnd", &a);
    // The index operator creates the missing entry and returns a reference to its value.
    map["CWorkBookSplitter"] = &b;
    map.SetAt("CSplitterWnd", &b);   // replaces
    EXPECT_EQ(2, map.GetCount());
    void* value = NULL;
    EXPECT_TRUE(map.Lookup("CSplitterWnd", value));
    EXPECT_EQ(&b, value);
    EXPECT_FALSE(map.Lookup("csplitterwnd", value));   // keys are case-sensitive

    // Keys of 1 to 100 times the letter k, all different, far more than the 10 given to the
    // constructor; with the two class names that makes 102.
    for (int i = 0; i < 100; i++)
        map.SetAt(CString('k', i + 1), &a);
    std::set<std::string> keys;
    POSITION pos = map.GetStartPosition();
    while (pos != NULL) {
        CString key;
        // Moves pos on to the next entry and sets it to NULL after the last, which ends the loop.
        map.GetNextAssoc(pos, key, value);
        keys.insert((LPCSTR)key);
    }
    EXPECT_EQ(102u, keys.size());
    EXPECT_TRUE(map.RemoveKey("CWorkBookSplitter"));
    EXPECT_FALSE(map.RemoveKey("CWorkBookSplitter"));
    EXPECT_EQ(101, map.GetCount());
    map.RemoveAll();
    EXPECT_EQ(NULL, map.GetStartPosition());
}

TEST(CStringArrayTest, InsertRemoveGrow) {
    CStringArray names;
    for (const char* name : { "b.dll", "d.dll" })
        names.Add(name);
    names.InsertAt(0, "a.dll");
    // Two copies go in before "d.dll", giving a, b, c, c, d at indexes 0 to 4.
    names.InsertAt(2, "c.dll", 2);
    // Index 6 is past the end, so the array grows to seven and index 5 becomes an empty string,
    // seen as the two commas in a row below.
    names.SetAtGrow(6, "g.dll");
    names.Add(names[0]);   // an element of the array itself
    ASSERT_EQ(8, names.GetSize());
    std::string all;
    for (int i = 0; i < names.GetSize(); i++)
        all += std::string((LPCSTR)names[i]) + ",";
    EXPECT_EQ("a.dll,b.dll,c.dll,c.dll,d.dll,,g.dll,a.dll,", all);
    // Removes indexes 1 to 3, that is b and both c entries, which leaves 8 - 3 = 5 with "d.dll"
    // moved to index 1.
    names.RemoveAt(1, 3);
    EXPECT_EQ(5, names.GetSize());
    EXPECT_STREQ("d.dll", names[1]);
    names.RemoveAll();
    EXPECT_EQ(0, names.GetSize());
}
