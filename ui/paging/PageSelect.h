#pragma once
// The page model of a paged screen: the current page, counted from 0, and the number of pages.
// Drag selectors derive from it and page dots read it.
#include "engine/core/Script.h"

class PageSelect : public engine::Script {
public:
    int nowPage = 0;
    int maxPage = 5;  // at least 1

    // nowPage kept between the first and the last page.
    void ClampNowPage();

    static void Describe(engine::TypeBuilder<PageSelect>& t);
};
