/*
 * Sets the body moving at start, then stops it and tints the sprite on the first trigger contact.
 * The met flag makes later contacts do nothing, and a missing body or renderer is skipped.
 */
#include "MeetAndTint.h"

#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/SpriteRenderer.h"

namespace showcase {

using namespace engine;

void MeetAndTint::Start() {
    if (auto* body = gameObject()->GetComponent<Rigidbody2D>()) body->SetVelocity(velocity);
}

void MeetAndTint::OnTriggerEnter2D(Collider2D*) {
    if (met) return;
    met = true;
    if (auto* body = gameObject()->GetComponent<Rigidbody2D>()) body->SetVelocity({0, 0});
    if (auto* r = gameObject()->GetComponent<SpriteRenderer>()) r->SetColor(touchColor);
}

BRINDLE_REGISTER(MeetAndTint)

}  // namespace showcase
