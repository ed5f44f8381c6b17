/* Strings of a module, more than a page together. */
const char *sa_text(unsigned char i)
{
	/* Cases 0 to 29 are consecutive, and i is an unsigned char, so every value from 30 to 255
	   takes the default. The loop in main_strs.c runs i from 0 to 30, so it reaches each of the
	   thirty cases once and the default once. */
	switch (i) {
	/* Each return hands back the address of a string literal, which has static storage, so the
	   pointer stays valid after sa_text returns. Callers only read through it, because writing to
	   a literal is undefined. */
	case 0: return "delta juliet india charlie foxtrot juliet hotel kilo juliet bravo juli first and longest of module a";
	/* main_strs.c hashes each returned string byte by byte as s * 31 + c up to the terminator. A
	   change to any character of these literals therefore changes r1. */
	case 1: return "alpha hotel echo india delta delta lima hotel india india hotel golf ki";
	case 2: return "charlie delta kilo charlie india golf lima alpha kilo mike bravo charlie";
	case 3: return "mike juliet alpha echo mike alpha echo hotel juliet lima golf lima mike g";
	case 4: return "golf lima mike juliet hotel charlie foxtrot bravo alpha charlie hotel delt";
	case 5: return "echo kilo golf mike kilo echo golf india golf juliet foxtrot india jul";
	case 6: return "golf juliet delta foxtrot kilo alpha echo juliet kilo lima charlie lima";
	case 7: return "foxtrot india juliet juliet bravo lima kilo delta kilo juliet echo echo ";
	case 8: return "bravo bravo hotel kilo hotel bravo foxtrot mike bravo golf charlie alpha ";
	case 9: return "echo golf mike golf bravo alpha juliet juliet mike alpha golf lima juliet ";
	case 10: return "foxtrot india echo india delta alpha echo alpha bravo bravo juliet ind";
	case 11: return "alpha delta golf echo juliet echo charlie lima alpha foxtrot foxtrot fo";
	case 12: return "charlie golf golf hotel india golf kilo juliet kilo india bravo juliet m";
	case 13: return "india echo golf kilo lima lima delta echo golf echo india echo india foxt";
	case 14: return "alpha mike golf juliet foxtrot alpha golf juliet juliet kilo charlie alpha";
	case 15: return "kilo kilo foxtrot hotel foxtrot kilo foxtrot juliet lima echo lima hot";
	case 16: return "alpha juliet alpha kilo alpha foxtrot echo kilo hotel echo juliet julie";
	case 17: return "foxtrot charlie foxtrot charlie foxtrot mike foxtrot juliet echo echo mi";
	case 18: return "golf bravo mike alpha juliet kilo lima charlie echo india delta kilo mike";
	case 19: return "echo delta foxtrot charlie kilo golf kilo lima bravo bravo juliet foxtrot ";
	case 20: return "foxtrot kilo delta hotel mike charlie bravo foxtrot lima kilo delta ju";
	case 21: return "hotel echo delta mike bravo alpha india delta foxtrot mike juliet charl";
	case 22: return "echo foxtrot mike kilo bravo mike juliet foxtrot juliet charlie golf ech";
	case 23: return "india mike echo hotel foxtrot kilo golf echo golf juliet golf alpha golf ";
	case 24: return "charlie delta alpha hotel juliet india golf india lima delta alpha lima ho";
	case 25: return "mike kilo lima india echo india foxtrot delta bravo juliet echo bravo ";
	case 26: return "mike delta alpha alpha mike lima india delta golf juliet alpha alpha ho";
	case 27: return "lima bravo charlie india echo delta kilo alpha india india golf alpha ju";
	case 28: return "bravo foxtrot charlie echo india hotel mike mike alpha foxtrot delta delt";
	case 29: return "bravo india bravo charlie delta mike echo mike charlie alpha hotel kilo ju";
	/* This default is the only branch that answers many values of i. With the loop in main_strs.c,
	   sa_text(30) lands here and adds this short string's hash last. A new case 30 would change
	   which string that last call reads. */
	default: return "sa rest";
	}
}
