/*
 * Clamps nowPage into 0 to maxPage - 1, so with five pages a 7 becomes 4, and registers both
 * fields.
 */
#include "ui/paging/PageSelect.h"

#include "engine/reflect/TypeBuilder.h"

void PageSelect::ClampNowPage() {
    if (nowPage < 0) nowPage = 0;
    if (nowPage > maxPage - 1) nowPage = maxPage - 1;
}

void PageSelect::Describe(engine::TypeBuilder<PageSelect>& t) {
    t.Base<engine::Script>();
    t.Field("nowPage", &PageSelect::nowPage);
    t.Field("maxPage", &PageSelect::maxPage);
}
