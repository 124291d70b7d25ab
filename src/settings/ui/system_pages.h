#pragma once

#include "forms/pages/page.h"

namespace qn::page {

/// The pages of `setmark`, in their order.
std::vector<Page> systemPages();

/// "取回" shows for the 鯨躍 client, "More" for 汎宇, by the upload interface that page 5 shows.
void showInterfaceButtons(SettingsForm& form);

/// The page of `advmark_more`, and that of `setunimark`.
Page importLinkPage();
Page uniLinkPage();

} // namespace qn::page
