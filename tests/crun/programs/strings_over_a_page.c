/* String literals that pass a page of program memory together: printed byte by byte
   through a pointer, from a table of them, and read by index as literals. */
/* dump: sum:2 lens:2 picked:2 digits:4 named:2 */
unsigned int sum, lens, picked, named;
/* Built from eight hex digit values, four bits each, so it needs all 32 bits of the unsigned long. */
unsigned long digits;
/* Volatile, so each index below is read at run time instead of being folded; with 17, msgs[17] is
   the row picked and 17 & 15 gives 1. */
volatile unsigned char which = 17;
/* Folds each byte into sum as sum * 31 + byte, wrapping in unsigned int, and counts it in lens;
   the terminating zero ends the loop and is neither folded nor counted. */
static void put(const char *s) {
  /* The cast keeps a byte above 127 from entering the sum as a negative value. */
  while (*s) { sum = sum * 31u + (unsigned char)*s++; lens++; }
}
/* Twenty const pointers to literals; the loop near the end of main reads exactly that many. */
const char *const msgs[] = {
  "india xray lima zulu whiskey xray uniform quebec alpha oscar yankee h0",
  "bravo foxtrot delta lima papa hotel mike romeo delta sierra hotel alph1",
  "golf november india foxtrot yankee mike foxtrot yankee zulu charlie echo 2",
  "tango oscar echo echo alpha alpha golf yankee golf foxtrot foxtrot ju3",
  "golf romeo victor uniform golf foxtrot whiskey golf mike jul4",
  "lima november foxtrot echo india charlie kilo juli5",
  "tango sierra alpha tango victor whiskey kilo charlie juliet lima juliet papa6",
  "kilo foxtrot papa papa whiskey foxtrot bravo india alpha xray lima mike 7",
  "romeo zulu november lima mike sierra alpha oscar b8",
  "foxtrot tango golf delta yankee hotel oscar lima quebec lima quebec indi9",
  "oscar delta sierra xray yankee zulu lima juliet bravo november charlie gol10",
  "quebec tango lima echo kilo india whiskey romeo charlie juli11",
  "kilo juliet foxtrot zulu charlie uniform echo xray whiskey juliet papa 12",
  "xray bravo charlie tango romeo mike bravo hotel xray ta13",
  "india oscar uniform november echo bravo uniform bravo zulu pa14",
  "golf echo xray sierra echo uniform zulu november delta foxtr15",
  "lima echo bravo november juliet echo oscar tango foxtrot quebec16",
  "papa whiskey xray kilo papa india juliet papa mike echo delta mi17",
  "romeo foxtrot uniform papa kilo foxtrot charlie papa india quebec zulu romeo18",
  "quebec lima charlie zulu zulu yankee lima whiskey sierra victor bravo yankee 19"};
int main(void) {
  unsigned char i;
  /* Order matters: the fold multiplies by 31 before adding each byte, so swapping two of these
     strings changes sum while lens stays the same. */
  put("lima romeo whiskey victor india papa india yankee whiskey w20");
  put("kilo uniform foxtrot sierra alpha papa romeo yankee india k21");
  put("india oscar juliet quebec uniform victor zulu lima lima india uniform l22");
  put("november lima foxtrot whiskey oscar lima kilo quebec echo quebec foxtrot 23");
  put("lima papa juliet whiskey charlie xray victor xray novemb24");
  put("tango yankee sierra quebec victor november juliet tango25");
  put("yankee uniform india xray alpha golf foxtrot sierra oscar tango uni26");
  put("hotel yankee victor foxtrot uniform whiskey bravo papa 27");
  put("foxtrot bravo echo delta kilo foxtrot papa golf romeo bra28");
  put("oscar lima mike victor tango charlie sierra golf hotel whiskey 29");
  put("lima alpha lima mike india november delta whiskey romeo lima bravo romeo tango30");
  put("delta juliet romeo quebec kilo sierra juliet lima echo nove31");
  put("sierra uniform romeo lima oscar echo foxtrot tango mike sierra 32");
  put("golf echo tango charlie lima victor alpha mike delta kilo sierra 33");
  put("tango romeo echo kilo uniform sierra mike november november hotel papa juliet p34");
  put("mike mike foxtrot tango tango india xray juliet papa india november alph35");
  put("juliet papa juliet echo papa alpha delta victor tango oscar 36");
  put("juliet bravo zulu echo mike alpha papa romeo romeo india 37");
  put("papa zulu bravo hotel papa india echo xray juliet juliet 38");
  put("tango papa quebec uniform tango xray delta alpha yankee echo juli39");
  put("romeo whiskey kilo tango juliet xray quebec alpha oscar lim40");
  put("victor xray sierra echo bravo alpha india romeo oscar victor 41");
  put("delta victor romeo golf alpha november yankee zulu november tango sierra whiske42");
  put("uniform uniform papa mike papa mike victor xray golf juliet oscar yankee43");
  /* The bound 20 matches the table's entry count; any larger bound would read past its end. */
  for (i = 0; i < 20; i++) put(msgs[i]);
  /* msgs[17][3] is the 'a' at index 3 of "papa", and index 1 of the digit string is '1', so picked
     = '1' * 256 + 'a' = 0x3161. */
  picked = msgs[which][3] + "0123456789ABCDEF"[which & 15] * 256u;
  /* The indexes (17 + i) & 15 run from 1 to 8, all decimal digits, so subtracting 48 ('0') gives 1
     to 8; shifting four bits each time yields digits = 0x12345678. */
  for (i = 0; i < 8; i++) digits = digits * 16 + ("0123456789ABCDEF"[(which + i) & 15] - 48);
  /* Index 51 of the first literal is the 'l' of "sleeps" and index 57 of the second is the 't' of
     "twice", so named = 't' * 256 + 'l'; both indexes stay inside their literals. */
  named = "The quick brown fox jumps over the lazy dog, then sleeps under the old oak tree"[which * 3] + "abcdefghijklmnopqrstuvwxyz and the rest of the alphabet, twice: abcdefghijklmnopqrstuvwxyz"[which + 40] * 256u;
  for (;;) ;
}
