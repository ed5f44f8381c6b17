	processor Q14A
	psect tab,class=COMMON,space=1,reloc=16
	ds 3
	end
