/*
 * Gives the form's sections fixed numbers, 8 to 13 without gaps.
 */
#pragma once

namespace folha::term {

enum class Section { Head = 8, BlockHeader = 9, Line = 10, Total = 11, Signatures = 12, Continuation = 13 };

}  // namespace folha::term
