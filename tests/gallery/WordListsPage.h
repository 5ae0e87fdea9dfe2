#pragma once

namespace gallery {

/// Makes the page of word lists known: three lists of 4, 9 and 14 words of one language, some of
/// them found, and buttons that change the language and open the win and the lose pop-ups.
void InstallWordListsPage();

}  // namespace gallery
