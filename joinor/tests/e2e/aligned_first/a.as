; Three long code psects and a table psect that must start on a 100h-word boundary, in a
; class whose range the shorter CONST range marks TOP (its psects go from the top down).
	psect	reset,class=CODE,delta=2
	nop
	psect	big1,class=CODE,delta=2
	ds	100h
	psect	big2,class=CODE,delta=2
	ds	100h
	psect	big3,class=CODE,delta=2
	ds	0F0h
	psect	tab,class=CODE,delta=2,reloc=256
	global	table
table:
	ds	15h
