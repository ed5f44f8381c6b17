// Bit-fields as plain byte and word operations. A read of a field becomes its storage
// unit shifted down and masked, a statement that assigns to a field (plainly or with a
// compound operator) becomes an assignment of the whole unit: the old unit with the
// field's bits cleared, ORed with the new value masked and shifted into place. The code
// rules then see only ordinary operators on the unit.
#pragma once

struct cg_node;

// The tree with every field read and every field assignment at the statement's top
// rewritten; a unit whose address expression has side effects is left as it stands.
cg_node *lower_bitfields(cg_node *tree);

// Whether a field is unsigned and narrower than int, so that C promotes it to int (its
// quotients and remainders by signed values are signed ones).
bool field_promoted_to_int(const cg_node *field);
