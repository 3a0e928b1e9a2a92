#pragma once
// The framework's helper class: text-to-value conversions and number text,
// dates and clock text, array, list, queue and dictionary helpers, transform,
// layout and 2D geometry shortcuts, UI and animation helpers. Static
// operations only, gathered from one part per concern:
//
//   Brindle_Library_Text        conversions, number text, format constants
//   Brindle_Library_Time        dates and clock text
//   Brindle_Library_List        arrays, lists and queues
//   Brindle_Library_Dictionary  dictionaries
//   Brindle_Library_Transform   transforms and 2D geometry
//   Brindle_Library_UI          colours, images, texts, sprites, anchors, scroll contents
//   Brindle_Library_Anim        clips, animator tags, collider radii
//
// Arrays and lists are both std::vector here; reads outside a container give
// the default value. Missing dictionary keys give the default value and raise
// nothing (unlike the game-side helper class).
#include "framework/util/Brindle_Library_Anim.h"
#include "framework/util/Brindle_Library_Dictionary.h"
#include "framework/util/Brindle_Library_List.h"
#include "framework/util/Brindle_Library_Text.h"
#include "framework/util/Brindle_Library_Time.h"
#include "framework/util/Brindle_Library_Transform.h"
#include "framework/util/Brindle_Library_UI.h"

namespace Brindle {

class Brindle_Library : public Brindle_Library_Text,
                        public Brindle_Library_Time,
                        public Brindle_Library_List,
                        public Brindle_Library_Dictionary,
                        public Brindle_Library_Transform,
                        public Brindle_Library_UI,
                        public Brindle_Library_Anim {
public:
    // Names both the list and the dictionary parts use.
    using Brindle_Library_Dictionary::Add_Func;
    using Brindle_Library_Dictionary::Remove_Func;
    using Brindle_Library_List::Add_Func;
    using Brindle_Library_List::Remove_Func;
};

}  // namespace Brindle
