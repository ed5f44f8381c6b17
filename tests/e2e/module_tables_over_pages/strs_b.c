/* Strings of a module, more than a page together. */
const char *sb_text(unsigned char i)
{
	/* The cases run from 0 to 27 without a gap, 28 in all, and every larger unsigned char value
	   takes the default. main_strs.c calls i from 0 to 28, so i = 28 is its only call that falls
	   through. */
	switch (i) {
	/* The returned pointer is a string literal's address, which keeps static storage after the
	   function returns, so callers read it freely but never write through it. */
	case 0: return "golf alpha mike echo delta echo juliet india india golf alpha hotel fo first and longest of module b";
	/* r2 in main_strs.c is the sum of s * 31 + c hashes over these strings, so any edited
	   character here shows in r2. */
	case 1: return "mike alpha alpha mike charlie alpha bravo alpha bravo hotel alpha lima ";
	case 2: return "bravo india india hotel foxtrot charlie foxtrot bravo foxtrot golf kilo ";
	case 3: return "golf juliet echo foxtrot echo delta foxtrot golf bravo charlie india alph";
	case 4: return "lima lima golf mike bravo juliet charlie alpha foxtrot hotel juliet kilo m";
	case 5: return "india golf kilo mike alpha juliet golf alpha foxtrot kilo hotel mike l";
	case 6: return "foxtrot golf lima golf hotel alpha delta delta india echo lima juliet b";
	case 7: return "mike golf delta golf charlie alpha foxtrot foxtrot india mike echo bravo";
	case 8: return "hotel lima bravo lima kilo india mike golf kilo bravo lima foxtrot juliet";
	case 9: return "india bravo mike juliet lima alpha hotel charlie delta mike golf alpha ind";
	case 10: return "bravo juliet bravo kilo golf charlie alpha foxtrot bravo alpha bravo k";
	case 11: return "hotel lima echo juliet echo mike bravo alpha mike juliet india india li";
	case 12: return "delta bravo india lima bravo india alpha india foxtrot juliet charlie br";
	case 13: return "delta charlie kilo delta hotel juliet lima mike golf echo foxtrot juliet ";
	case 14: return "golf foxtrot india golf bravo golf india delta golf lima charlie golf lima";
	case 15: return "juliet mike juliet kilo india kilo hotel charlie kilo golf charlie cha";
	case 16: return "bravo hotel lima hotel lima india hotel juliet lima charlie charlie ech";
	case 17: return "mike delta charlie juliet india foxtrot delta lima india mike echo kilo ";
	case 18: return "lima golf juliet juliet juliet echo delta echo alpha echo hotel mike golf";
	case 19: return "delta charlie juliet foxtrot delta foxtrot hotel mike charlie golf lima ho";
	case 20: return "lima juliet delta hotel juliet kilo india alpha hotel lima bravo golf ";
	case 21: return "mike lima alpha hotel delta delta kilo lima mike kilo bravo delta echo ";
	case 22: return "delta delta mike echo charlie charlie juliet lima kilo alpha echo charli";
	case 23: return "alpha foxtrot charlie golf bravo lima mike bravo bravo bravo echo echo al";
	case 24: return "foxtrot hotel juliet lima kilo foxtrot alpha alpha foxtrot foxtrot golf go";
	case 25: return "hotel bravo delta kilo juliet lima hotel golf charlie india foxtrot br";
	case 26: return "echo bravo kilo golf bravo hotel india echo bravo india lima foxtrot ki";
	case 27: return "mike foxtrot mike hotel echo kilo kilo kilo kilo mike echo bravo mike fo";
	/* Reached by main_strs.c only once, at i = 28, so r2's last term is this short string's hash.
	   A case 28 added above would replace it. */
	default: return "sb rest";
	}
}
